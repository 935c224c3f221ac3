/*
 * Declares the layer between the game's bridge interface and whatever implements IHostBridge.
 * Calls with simple arguments are forwarded inline; those that carry a callback or an advert event
 * are converted first. "GameInit" should be the first event sent through On, since it attaches the
 * host's bridge object that later calls rely on. The lazily read class map and the two callback
 * maps are the only state kept besides the host.
 */
#pragma once
// The bridge to a real native host: resolves the host on "GameInit", keeps one advert callback per
// position (armed anew by every show) and one A/B callback per A/B name, and passes events as text.
// AndroidProxy is this over the JNI host.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sdk/bridge/IBridge.h"
#include "sdk/bridge/android/AndroidClass.h"
#include "sdk/bridge/android/IHostBridge.h"

namespace Quarn {

// Nothing here is locked, and the show methods arm callbacks that belong to the main thread, so
// shows must be made from there.
class HostProxy : public IBridge {
public:
    // Takes sole ownership of the host, which must not be null: the methods use it unchecked.
    explicit HostProxy(std::unique_ptr<IHostBridge> host);

    // Forwards only "GameInit" and "GameEnter"; a new event needs a branch of its own in the
    // definition.
    void On(const std::string& key) override;
    void LoadAd(int position) override { host_->LoadAd(position); }
    bool Load2ShowAd(int position, const AdEvent* adEvent, Action sdkCallback) override;
    void LoadRewardAd(int position) override { host_->LoadRewardAd(position); }
    void Load2ShowRewardAd(int position, const AdEvent* adEvent, Action sdkCallback, Action sdkFailCallback) override;
    bool ShowOpenAd(int position, const AdEvent* adEvent, Action sdkCallback) override;
    bool ShowAd(int position, const AdEvent* adEvent, Action sdkCallback) override;
    bool ShowRewardAd(int position, const AdEvent* adEvent, Action sdkCallback, Action sdkFailCallback) override;
    void Load2ShowBanner(int position, const AdEvent* adEvent) override;
    void SetBannerVisible(bool isVisible) override { host_->SetBannerVisible(isVisible); }
    // Also asked by ArmFull before each full advert, to decide whether its close callback is
    // armed.
    bool HadCache(int position) override { return host_->HadCache(position); }
    void AdPageShow(int position, const AdEvent* adEvent) override;
    void AdPageClick(int position, const AdEvent* adEvent) override;
    // The action is not stored; events reach listeners through the manager, by position.
    void AddAdListener(int position, AdAction action) override;
    void PostAbRequest(const std::string& serverIdName) override { host_->PostAbRequest(serverIdName); }
    void AddAbListener(const std::string& abName, AbAction action) override;
    void RemoveAbListener(const std::string& abName) override;
    void AddNtpListener(Action action) override;
    void Track(int src, const std::string& eventName, const std::string& expands) override;
    void Jump(const std::string& key, const std::string& url) override { host_->Jump(key, url); }
    bool Is(const std::string& key) override { return host_->Is(key); }
    std::optional<std::string> GetString(const std::string& key, const std::string& str) override;
    int GetInt(const std::string& key) override { return host_->getInt(key); }
    int64_t GetLong(const std::string& key) override { return host_->getLong(key); }
    void SetKeyVal(const std::string& key, const std::string& val) override { host_->SetKeyVal(key, val); }
    void SetObject(const std::string& key, const std::any& object) override { host_->SetObject(key, object); }
    // Does nothing when the class map names no share interface, and lets no exception out.
    void SetFissionListener(ShareAction action) override;
    // The iOS hooks mean nothing to the Android host.
    void IOS_SetIsHideIdfaReward(std::function<bool()>) override {}
    void IOS_SetIdfaRewardCallback(std::function<void(int)>) override {}
    void IOS_SetIDFACallback(Action) override {}
    void IOS_SetAddTipsCallback(std::function<void(const std::string&)>) override {}
    void IOS_SetAudioAction(Action, Action) override {}

private:
    // May throw when the activity's text cannot be parsed. The reference stays valid as long as
    // this proxy, because the map is never replaced once read.
    const AndroidClass& classMap();
    // Finds or creates the position's callback object, without arming it.
    std::shared_ptr<AdAndroidCallbackImp> AdCallback(int position);
    // For adverts whose action runs on close; there is no fail action.
    std::shared_ptr<AdAndroidCallbackImp> ArmFull(int position, Action sdkCallback);
    // For adverts whose action runs on reward, with a separate action for failure.
    std::shared_ptr<AdAndroidCallbackImp> ArmReward(int position, Action sdkCallback, Action sdkFailCallback);

    std::unique_ptr<IHostBridge> host_;
    std::optional<AndroidClass> classMap_;
    // Entries are never removed, so a late event of an old show still meets the object that is in
    // use for its position.
    std::map<int, std::shared_ptr<AdAndroidCallbackImp>> adCallbacks_;
    // Holds the latest callback of each name.
    std::map<std::string, std::shared_ptr<AbAndroidCallbackImp>> abCallbacks_;
};

}  // namespace Quarn
