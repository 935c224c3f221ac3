/*
 * Declares what the game can ask of the host and the callbacks it hands over. Adverts are
 * addressed by position number, A/B content by name, and general questions and values by string
 * key. Results come back in two ways: a returned value answers at once, while callbacks and
 * listeners carry what happens to an advert or a request. Every operation is pure virtual, so
 * adding one obliges each concrete host to implement it.
 */
#pragma once
// The one interface to the native host SDK: 32 operations in the host's slot order.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "sdk/bridge/AdEvent.h"
#include "sdk/bridge/BridgeTypes.h"

namespace Quarn {

class IBridge {
public:
    using Action = std::function<void()>;

    // Virtual, so a host can be destroyed through a pointer to this interface.
    virtual ~IBridge() = default;

    virtual void On(const std::string& key) = 0;
    virtual void LoadAd(int position) = 0;
    virtual bool Load2ShowAd(int position, const AdEvent* adEvent, Action sdkCallback) = 0;
    virtual void LoadRewardAd(int position) = 0;
    // Returns nothing, unlike the interstitial call: the outcome is known only from the two
    // callbacks and the position's listener.
    virtual void Load2ShowRewardAd(int position, const AdEvent* adEvent, Action sdkCallback, Action sdkFailCallback) = 0;
    virtual bool ShowOpenAd(int position, const AdEvent* adEvent, Action sdkCallback) = 0;
    virtual bool ShowAd(int position, const AdEvent* adEvent, Action sdkCallback) = 0;
    virtual bool ShowRewardAd(int position, const AdEvent* adEvent, Action sdkCallback, Action sdkFailCallback) = 0;
    virtual void Load2ShowBanner(int position, const AdEvent* adEvent) = 0;
    // Takes no position, so it cannot tell one banner from another.
    virtual void SetBannerVisible(bool isVisible) = 0;
    virtual bool HadCache(int position) = 0;
    virtual void AdPageShow(int position, const AdEvent* adEvent) = 0;
    virtual void AdPageClick(int position, const AdEvent* adEvent) = 0;
    // This interface has no matching removal, unlike the A/B listeners; the RemoveAdListener that
    // RewardAd calls belongs to Mgr.
    virtual void AddAdListener(int position, AdAction action) = 0;
    virtual void PostAbRequest(const std::string& serverIdName) = 0;
    virtual void AddAbListener(const std::string& abName, AbAction action) = 0;
    virtual void RemoveAbListener(const std::string& abName) = 0;
    virtual void AddNtpListener(Action action) = 0;
    // The desktop host reads `expands` as "key,value#" pieces when it writes the event to its
    // file.
    virtual void Track(int src, const std::string& eventName, const std::string& expands) = 0;
    virtual void Jump(const std::string& key, const std::string& url) = 0;
    virtual bool Is(const std::string& key) = 0;
    // The host may answer null (nullopt).
    virtual std::optional<std::string> GetString(const std::string& key, const std::string& str) = 0;
    virtual int GetInt(const std::string& key) = 0;
    virtual int64_t GetLong(const std::string& key) = 0;
    virtual void SetKeyVal(const std::string& key, const std::string& val) = 0;
    // The receiver must cast to the exact type stored: a string literal is held as const char*,
    // not as std::string.
    virtual void SetObject(const std::string& key, const std::any& object) = 0;
    virtual void SetFissionListener(ShareAction action) = 0;
    // A function and not a flag, so the host can ask for the answer of the moment.
    virtual void IOS_SetIsHideIdfaReward(std::function<bool()> isHide) = 0;
    virtual void IOS_SetIdfaRewardCallback(std::function<void(int)> callback) = 0;
    virtual void IOS_SetIDFACallback(Action callback) = 0;
    virtual void IOS_SetAddTipsCallback(std::function<void(const std::string&)> callback) = 0;
    virtual void IOS_SetAudioAction(Action audioPause, Action audioResume) = 0;
};

}  // namespace Quarn
