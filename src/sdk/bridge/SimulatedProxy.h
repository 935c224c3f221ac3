#pragma once
// A host that is not there: adverts "succeed" at once, queries answer fixed values, calls to the
// native side go nowhere. The empty and the desktop host differ only in the answers they override.
#include <string>

#include "sdk/bridge/IBridge.h"

namespace Quarn {

class SimulatedProxy : public IBridge {
public:
    void On(const std::string&) override {}
    void LoadAd(int) override {}
    bool Load2ShowAd(int position, const AdEvent* adEvent, Action sdkCallback) override;
    void LoadRewardAd(int) override {}
    void Load2ShowRewardAd(int position, const AdEvent* adEvent, Action sdkCallback, Action sdkFailCallback) override;
    bool ShowOpenAd(int position, const AdEvent* adEvent, Action sdkCallback) override;
    bool ShowAd(int position, const AdEvent* adEvent, Action sdkCallback) override;
    bool ShowRewardAd(int position, const AdEvent* adEvent, Action sdkCallback, Action sdkFailCallback) override;
    void Load2ShowBanner(int, const AdEvent*) override {}
    void SetBannerVisible(bool) override {}
    bool HadCache(int) override { return true; }
    void AdPageShow(int, const AdEvent*) override {}
    void AdPageClick(int, const AdEvent*) override {}
    void AddAdListener(int, AdAction) override {}
    void PostAbRequest(const std::string&) override {}
    void AddAbListener(const std::string&, AbAction) override {}
    void RemoveAbListener(const std::string&) override {}
    void AddNtpListener(Action action) override { action(); }
    void Track(int, const std::string&, const std::string&) override {}
    void Jump(const std::string&, const std::string&) override {}
    bool Is(const std::string& key) override;
    std::optional<std::string> GetString(const std::string& key, const std::string& str) override;
    int GetInt(const std::string& key) override;
    int64_t GetLong(const std::string& key) override;
    void SetKeyVal(const std::string&, const std::string&) override {}
    void SetObject(const std::string&, const std::any&) override {}
    void SetFissionListener(ShareAction action) override;
    void IOS_SetIsHideIdfaReward(std::function<bool()>) override {}
    void IOS_SetIdfaRewardCallback(std::function<void(int)>) override {}
    void IOS_SetIDFACallback(Action) override {}
    void IOS_SetAddTipsCallback(std::function<void(const std::string&)>) override {}
    void IOS_SetAudioAction(Action, Action) override {}

    int fullAdTimes = 0;
    int rewardAdTimes = 0;

protected:
    // The JSON text of the test configuration.
    virtual std::string TestConfig() const = 0;
    // The A/B content of one A/B name.
    virtual std::string AbContent(const std::string& abName) const = 0;
    // The device, country and language strings that are not fixed for every simulated host.
    virtual std::string HostString(const std::string& key) const;
    virtual bool NetworkOk() const { return true; }
    virtual int64_t NtpOffsetMillis() const { return 0; }
};

}  // namespace Quarn
