/*
 * Declares a facade of static functions that holds no state of its own: the bridge and listeners
 * live in the manager, the log and test switches in TestMgr. A few generic calls take a key, and
 * the named ones below wrap them with a fixed key.
 */
#pragma once
// What the rest of the game calls to reach the native SDK; every call goes to the bridge manager.
#include <cstdint>
#include <functional>
#include <string>

namespace Quarn {

// Has no listener functions: code that wants ad, A/B or network time events registers with Mgr
// directly.
class Sdk {
public:
    // Written to the log at the end of OnGameInit.
    static constexpr const char* Version = "SDK_12.0.0";

    // Call once, before the others; a platform bridge that fails to start leaves an EmptyProxy,
    // which IsEmptyPackage reports.
    static void OnGameInit();
    static void OnGameEnter();
    static void On(const std::string& key);
    static bool IsEmptyPackage();

    static void SetKeyVal(const std::string& key, const std::string& val);
    static void SetTestKeyVal(const std::string& key, const std::string& val);
    static int GetInt(const std::string& key);
    // Empty when the bridge has no value for the key; str is an extra argument, such as the A/B
    // name in GetAbContent.
    static std::string GetString(const std::string& key, const std::string& str);
    // Differs from GetString only in case and in passing an empty second argument.
    static std::string getString(const std::string& key);
    static bool Is(const std::string& key);
    static void Jump(const std::string& key, const std::string& url);

    static int GetFullAdTimes();
    static int GetRewardAdTimes();
    // The A/B JSON text of one A/B name.
    static std::string GetAbContent(const std::string& serverName);
    static std::string GetTestConfig();
    static int GetNotchScreen();
    static std::string GetCrashReporterId();
    static bool IsUpdateUser();
    static bool IsSdkReady();
    static bool IsNetworkOk();
    // The same check makes Mgr::AddNtpListener run its action at once.
    static bool HadInitNtpTime();
    // Network time in milliseconds since 1970-01-01 UTC.
    static int64_t GetCurrentNtpTime();

    static void Jump2Email(const std::string& address);
    static void Jump2PrivacyCenter(const std::string& url);
    static void Jump2TermsUse(const std::string& url);
    static void Jump2GpMark();
    static void Jump2FbPage();

    static std::string GetAppName();
    static std::string GetEmail();
    static std::string GetSysLanguageCode();
    static std::string GetSysCountryCode();
    static std::string GetNetCountryCode();
    static std::string GetHost();
    static std::string GetHeader();
    static std::string GetGaId();
    static std::string GetMediaSource();
    static std::string GetMediaSourceAdSet();
    static void SetAppLanguageCode(const std::string& code);
    // An empty currencyUnit makes the call do nothing.
    static void SetAppCurrency(const std::string& currencyUnit, float currencyRate, int decimalPoint);

    static bool NeedLog();
    // Switches the game's bridge log and also tells the native side, so the bridge must be
    // started.
    static void SetNeedLog(bool log);
    static void SetTestMode(bool isTest);

    static void IOS_SetIdfaRewardCallback(std::function<void(int)> callback);
    static void IOS_SetIsHideIdfaReward(std::function<bool()> isHide);
    static void IOS_SetIDFACallback(std::function<void()> callback);
    static void IOS_SetAddTipsCallback(std::function<void(const std::string&)> callback);
    static void IOS_SetAudioAction(std::function<void()> audioPause, std::function<void()> audioResume);

    static void Log(const std::string& message);
};

}  // namespace Quarn
