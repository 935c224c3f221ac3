#pragma once
// The Android host as native code sees it: the activity that names the classes, and the methods of
// the host bridge object. The JNI layer implements it; tests use a fake host.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/bridge/android/AbAndroidCallbackImp.h"
#include "sdk/bridge/android/AdAndroidCallbackImp.h"
#include "sdk/bridge/android/NtpAndroidCallbackImp.h"

namespace Quarn {

class IHostBridge {
public:
    // A null event string stands for a call without statistics.
    using Event = std::optional<std::string>;

    virtual ~IHostBridge() = default;

    // The current activity's toString(): the class map.
    virtual std::string ActivityText() = 0;
    // Takes the static field "sInstance" of the class as the bridge object; throws when it cannot.
    virtual void AttachBridge(const std::string& bridgeClass) = 0;

    virtual void On(const std::string& key) = 0;
    virtual void LoadAd(int position) = 0;
    virtual bool Load2ShowAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) = 0;
    virtual void LoadRewardAd(int position) = 0;
    virtual void Load2ShowRewardAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) = 0;
    virtual bool ShowOpenAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) = 0;
    virtual bool ShowAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) = 0;
    virtual bool ShowRewardAd(int position, const Event& event, std::shared_ptr<AdAndroidCallbackImp> callback) = 0;
    virtual void Load2ShowBanner(int position, const Event& event) = 0;
    virtual void SetBannerVisible(bool isVisible) = 0;
    virtual bool HadCache(int position) = 0;
    virtual void AdPageShow(int position, const Event& event) = 0;
    virtual void AdPageClick(int position, const Event& event) = 0;
    virtual void AddAdListener(int position, std::shared_ptr<AdAndroidCallbackImp> callback) = 0;
    virtual void PostAbRequest(const std::string& serverIdName) = 0;
    virtual void AddAbListener(const std::string& abName, std::shared_ptr<AbAndroidCallbackImp> callback) = 0;
    virtual void RemoveAbListener(const std::string& abName, std::shared_ptr<AbAndroidCallbackImp> callback) = 0;
    virtual void AddNtpListener(std::shared_ptr<NtpAndroidCallbackImp> callback) = 0;
    virtual void Track(int src, const std::string& eventName, const std::string& expands) = 0;
    virtual void Jump(const std::string& key, const std::string& url) = 0;
    virtual bool Is(const std::string& key) = 0;
    virtual std::optional<std::string> getString(const std::string& key, const std::string& str) = 0;
    virtual int getInt(const std::string& key) = 0;
    virtual int64_t getLong(const std::string& key) = 0;
    virtual void SetKeyVal(const std::string& key, const std::string& val) = 0;
    // The object is a host object, or a std::shared_ptr<ShareAndroidCallbackImpl> to wrap as one.
    virtual void SetObject(const std::string& key, const std::any& object) = 0;
};

}  // namespace Quarn
