#pragma once
// The advertising presenter: one position per configured placement, filters on interstitials and
// the open advert, per-placement and per-day counters in a persisted record, and the listeners told
// of finished adverts. Created first of all presenters, it also starts the native SDK and the crash
// reporter.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "presenter/option/SDataOption.h"
#include "presenter/runtime/Presenter.h"
#include "presenter/runtime/SEventDispatch.h"
#include "presenter/runtime/SLockList.h"
#include "sdk/ad/AdData.h"
#include "sdk/ad/AdPosition.h"
#include "sdk/ad/SdkConfigure.h"
#include "sdk/ad/SdkIdentify.h"
#include "sdk/bridge/AdEvent.h"

namespace Quarn {

class AdSdkPresenter : public Master::Presenter<AdSdkPresenter> {
public:
    using Action = std::function<void()>;
    using VideoAction = std::function<void(SdkIdentify adkey)>;

    enum class EventType { OnVideoAdReward = 0, OnFullAdFinish = 1, OnRewardAdFinish = 2 };

    class Listener : public Master::SEventDispatch<EventType> {
    public:
        void OnVideoAdReward(const void* objKey, VideoAction callback) {
            _videoItems.Add(objKey, EventType::OnVideoAdReward, std::move(callback));
        }
        void OnFullAdFinish(const void* objKey, Action callback) {
            Add(objKey, EventType::OnFullAdFinish, std::move(callback));
        }
        void OnRewardAdFinish(const void* objKey, Action callback) {
            Add(objKey, EventType::OnRewardAdFinish, std::move(callback));
        }
        void Remove(const void* objKey) override {
            SEventDispatch::Remove(objKey);
            _videoItems.Remove(objKey);
        }
        void EmitVideoAdReward(SdkIdentify adkey) {
            for (VideoAction& callback : _videoItems[EventType::OnVideoAdReward]) callback(adkey);
        }

    private:
        Master::SLockList<EventType, VideoAction> _videoItems;
    };

    static constexpr const char* _saveKeyPrefix = "AD_";

    int Priority() override { return 1000; }
    std::string logTag() const override { return "AdSdkPresenter"; }
    void OnAwake() override;
    void OnInit() override;
    void OnEnterMainScene() override;
    void OnNewDay() override;

    // A dialog offering a video of a rewarded placement opened.
    void PreShow(SdkIdentify adkey, const AdEvent* adEvent = nullptr);
    // Plays a rewarded video: `rewardAction` when the reward is earned, `failAction` when it fails.
    void CheckShowReward(SdkIdentify adkey, Action rewardAction, Action failAction, const AdEvent* adEvent = nullptr);
    // Tries the interstitial (or open advert) of the placement; true when the host accepted to show it.
    bool CheckShowFull(SdkIdentify adkey, Action closeAction, const AdEvent* adEvent = nullptr);
    // Tries the first open advert; true when shown.
    bool ShowOpenAd();

    // Counts a use that is not a video (BUY, FREE); videos are counted when they reward.
    void AddCount(SdkIdentify adkey, UsedType type, int count);
    int GetTotalCount(SdkIdentify adkey, UsedType type) const;
    int GetDailyCount(SdkIdentify adkey, UsedType type) const;
    // The daily allowance of the first count configuration of that use; 0 when none.
    int GetMaxCount(SdkIdentify adkey, UsedType type) const;
    ValidAdCountResult GetValidAdCountResult(SdkIdentify adkey) const;

    int totalRewardAdPlayCount() const { return _data->totalRewardAdPlayCount; }
    void SetTotalRewardAdPlayCount(int value);
    int dailyRewardAdPlayCount() const { return _data->dailyRewardAdPlayCount; }
    void SetDailyRewardAdPlayCount(int value);
    int totalFullAdPlayCount() const { return _data->totalFullAdPlayCount; }
    void SetTotalFullAdPlayCount(int value);
    int dailyFullAdPlayCount() const { return _data->dailyFullAdPlayCount; }
    void SetDailyFullAdPlayCount(int value);
    int totalAdPlayCount() const { return totalRewardAdPlayCount() + totalFullAdPlayCount(); }
    int dailyAdPlayCount() const { return dailyRewardAdPlayCount() + dailyFullAdPlayCount(); }

    // The position of a placement; nullptr when it is not configured.
    AdPosition* GetPosition(SdkIdentify adkey) const;

    // Set by the test panel: videos reward and interstitials count without the host.
    bool Test_FREE_VIDEO = false;
    bool Test_FREE_FULL = false;

    Listener listener;

private:
    void ParseConfigure();
    void AddFilter(AdPosition& position, const SdkAdConfigure& configure);
    std::shared_ptr<IAdFilter> GenFilter(const SdkFilterConfigure& configure, const std::string& adKey);
    std::shared_ptr<IAdFilter> SharedFilter(std::shared_ptr<IAdFilter> filter);
    void InitGame();
    void AdjustLog();
    void InitCrashReporter();
    template <class T>
    void PreloadAd();
    template <class T>
    T* FirstPosition() const;

    void OnAdReward(const Action& rewardAction, SdkIdentify adkey);
    void AddRealCount(SdkIdentify adkey);
    void AddFullCount();
    void MarkDirty();
    static std::string CountKey(const std::string& adKey, UsedType type);

    std::optional<SdkConfigure> _configure;
    std::map<std::string, const SdkAdConfigure*> _configureDict;
    // In configuration order.
    std::vector<std::pair<std::string, std::unique_ptr<AdPosition>>> _adPostionDict;
    std::map<std::string, std::shared_ptr<IAdFilter>> _filterDict;
    Master::SDataOption<AdData>* _option = nullptr;
    AdData* _data = nullptr;
};

}  // namespace Quarn
