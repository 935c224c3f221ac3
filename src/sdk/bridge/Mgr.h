#pragma once
// The bridge manager: picks the bridge to the native side once, keeps the game-side listener lists
// (owner-keyed, in registration order) and logs every call before it goes to the bridge.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/bridge/IBridge.h"
#include "sdk/bridge/JsonValue.h"
#include "sdk/bridge/SdkLog.h"

namespace Quarn {

class Mgr {
public:
    using Action = IBridge::Action;
    static constexpr const char* CrashReporterId = "CrashReporterId";
    static constexpr const char* LogSwitchKey = "enginelog";

    // The manager of the running app.
    static Mgr& Instance();

    // Starts the bridge of this platform (once, before any other call).
    void OnGameInit();
    // Starts the given bridge; one that fails to start (or none) is replaced by an EmptyProxy.
    void Start(std::unique_ptr<IBridge> bridge);
    void OnGameEnter();
    void On(const std::string& key);
    bool IsEmptyPackage() const;

    void LoadAd(int position);
    void LoadRewardAd(int position);
    bool Load2ShowAd(int position, const AdEvent* adEvent, Action sdkCallback);
    bool ShowOpenAd(int position, const AdEvent* adEvent, Action sdkCallback);
    bool ShowAd(int position, const AdEvent* adEvent, Action sdkCallback);
    bool ShowRewardAd(int position, const AdEvent* adEvent, Action sdkCallback, Action sdkFailCallback);
    void Load2ShowRewardAd(int position, const AdEvent* adEvent, Action sdkCallback, Action sdkFailCallback);
    void Load2ShowBanner(int position, const AdEvent* adEvent);
    void SetBannerVisible(bool isVisible);
    bool HadCache(int position);
    void AdPageShow(int position, const AdEvent* adEvent);
    void AdPageClick(int position, const AdEvent* adEvent);

    // One action per owner and list; adding an owner again keeps its first action.
    void AddAdListener(int position, const void* owner, AdAction action);
    void RemoveAdListener(int position, const void* owner);
    void PostAdListener(int position, AdType adType);
    void AddAbListener(const std::string& abName, const void* owner, AbAction action);
    void RemoveAbListener(const std::string& abName, const void* owner);
    void PostAbListener(const std::string& abName, bool isCache);
    void PostAllAbListener(bool isCache);
    void PostAbRequest(const std::string& serverIdName);
    void AddNtpListener(const void* owner, Action action);
    void RemoveNtpListener(const void* owner);
    bool HadInitNtpTime();
    void OnNtpCallback();

    void Track(int16_t src, const std::string& eventName, const std::string& expands);
    void Jump(const std::string& key, const std::string& url);
    bool Is(const std::string& key);
    std::string GetString(const std::string& key, const std::string& str);
    int GetInt(const std::string& key);
    int64_t GetLong(const std::string& key);
    void SetKeyVal(const std::string& key, const std::string& val);
    void SetObject(const std::string& key, const std::any& object);
    void SetAppCurrency(const std::string& currencyUnit, float currencyRate, int decimalPoint);
    void SetFissionListener(ShareAction action);
    void IOS_SetIsHideIdfaReward(std::function<bool()> isHide);
    void IOS_SetIdfaRewardCallback(std::function<void(int)> callback);
    void IOS_SetIDFACallback(Action callback);
    void IOS_SetAddTipsCallback(std::function<void(const std::string&)> callback);
    void IOS_SetAudioAction(Action audioPause, Action audioResume);

    // A member of the A/B content of serverName; the default when there is none or it does not convert.
    template <class T>
    T GetAb(const std::string& serverName, const std::string& childKey, const T& defaultValue);
    template <class T>
    static T GetJsonValue(const nlohmann::json& jo, const std::string& childKey, const T& defaultValue);

private:
    template <class F>
    using Listeners = std::vector<std::pair<const void*, F>>;

    IBridge& bridge();
    // The error line of a member that does not convert: the caller keeps its value.
    static void LogValueError(const std::string& childKey, const std::string& value);

    std::map<std::string, Listeners<AbAction>> _abCallbacks;
    std::optional<Listeners<Action>> _ntpCallbacks;
    std::map<int, Listeners<AdAction>> _adCallbacks;
    std::unique_ptr<IBridge> _bridge;
};

template <class T>
T Mgr::GetAb(const std::string& serverName, const std::string& childKey, const T& defaultValue) {
    const std::string content = GetString("AbContent", serverName);
    if (content.empty()) {
        SdkLog::Log("--GetAb-default:serverName:", serverName, "--value:", defaultValue);
        return defaultValue;
    }
    const auto jo = nlohmann::json::parse(content, nullptr, false);
    if (!jo.is_object()) return defaultValue;
    return GetJsonValue<T>(jo, childKey, defaultValue);
}

template <class T>
T Mgr::GetJsonValue(const nlohmann::json& jo, const std::string& childKey, const T& defaultValue) {
    auto member = jo.find(childKey);
    if (member == jo.end() || JsonText(*member).empty()) return defaultValue;
    const std::optional<T> result = JsonAs<T>(*member);
    if (!result) {
        LogValueError(childKey, JsonText(*member));
        return defaultValue;
    }
    SdkLog::Log("--GetAb-GetJsonValue:jo:", jo.dump(), "--childKey:", childKey, "--defaultValue:", defaultValue,
                "--result:", *result);
    return *result;
}

}  // namespace Quarn
