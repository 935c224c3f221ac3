/*
 * Turns named game calls into the manager's few generic ones, with a fixed key text choosing what
 * is asked or sent. Number, text and yes/no questions go through GetInt, GetString and Is, and
 * page openings through Jump. The log and test switches also involve TestMgr, which is set before
 * the native side is told. OnGameInit must come first, since manager calls that need the bridge
 * throw before it is started.
 */
#include "sdk/bridge/Sdk.h"

#include "sdk/ab/SdkAb.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/SdkLog.h"
#include "sdk/bridge/TestMgr.h"

namespace Quarn {
namespace {
// Looks the manager up on each call, so no reference to it is stored here.
Mgr& M() { return Mgr::Instance(); }
}  // namespace

void Sdk::OnGameInit() {
    // The bridge has to be up before SdkAb starts, so that A/B start-up code can already use the
    // manager.
    M().OnGameInit();
    SdkAb::OnGameInit();
    SdkLog::Log("OnGameInit():SDK:", Version);
}

void Sdk::OnGameEnter() { M().OnGameEnter(); }
void Sdk::On(const std::string& key) { M().On(key); }
bool Sdk::IsEmptyPackage() { return M().IsEmptyPackage(); }

void Sdk::SetKeyVal(const std::string& key, const std::string& val) { M().SetKeyVal(key, val); }
// Takes the same path as SetKeyVal, so the native side sees no difference between the two.
void Sdk::SetTestKeyVal(const std::string& key, const std::string& val) { M().SetKeyVal(key, val); }
int Sdk::GetInt(const std::string& key) { return M().GetInt(key); }
std::string Sdk::GetString(const std::string& key, const std::string& str) { return M().GetString(key, str); }
std::string Sdk::getString(const std::string& key) { return M().GetString(key, ""); }
bool Sdk::Is(const std::string& key) { return M().Is(key); }
void Sdk::Jump(const std::string& key, const std::string& url) { M().Jump(key, url); }

// The key texts here and below are the contract with the bridge: a changed spelling still compiles
// but asks for something else.
int Sdk::GetFullAdTimes() { return GetInt("FullAdTimes"); }
int Sdk::GetRewardAdTimes() { return GetInt("RewardAdTimes"); }
std::string Sdk::GetAbContent(const std::string& serverName) { return GetString("AbContent", serverName); }
std::string Sdk::GetTestConfig() { return GetString("TestConfig", ""); }
int Sdk::GetNotchScreen() { return GetInt("NotchScreen"); }
// Shares its key with other code through the Mgr constant instead of repeating the text.
std::string Sdk::GetCrashReporterId() { return GetString(Mgr::CrashReporterId, ""); }
bool Sdk::IsUpdateUser() { return Is("UpdateUser"); }
bool Sdk::IsSdkReady() { return Is("LoadingReady"); }
bool Sdk::IsNetworkOk() { return Is("NetworkOk"); }
bool Sdk::HadInitNtpTime() { return M().HadInitNtpTime(); }
int64_t Sdk::GetCurrentNtpTime() { return M().GetLong("CurrentNtpTime"); }

// The address travels in the url argument of Jump, and the key tells the bridge how to take it.
void Sdk::Jump2Email(const std::string& address) { Jump("Email", address); }
void Sdk::Jump2PrivacyCenter(const std::string& url) { Jump("PrivacyCenter", url); }
void Sdk::Jump2TermsUse(const std::string& url) { Jump("TermsUseCenter", url); }
// These two targets need no address, so the url is left empty.
void Sdk::Jump2GpMark() { Jump("Market", ""); }
void Sdk::Jump2FbPage() { Jump("FbPage", ""); }

// The getters below pass empty text as the second argument and return empty text when the bridge
// has no value.
std::string Sdk::GetAppName() { return getString("AppName"); }
std::string Sdk::GetEmail() { return getString("Email"); }
std::string Sdk::GetSysLanguageCode() { return getString("SysLanguageCode"); }
std::string Sdk::GetSysCountryCode() { return getString("SysCountryCode"); }
std::string Sdk::GetNetCountryCode() { return getString("NetCountryCode"); }
std::string Sdk::GetHost() { return getString("Host"); }
std::string Sdk::GetHeader() { return getString("Header"); }
std::string Sdk::GetGaId() { return getString("GaId"); }
std::string Sdk::GetMediaSource() { return getString("MediaSource"); }
std::string Sdk::GetMediaSourceAdSet() { return getString("MediaSourceAdSet"); }
void Sdk::SetAppLanguageCode(const std::string& code) { SetKeyVal("AppLanguageCode", code); }
void Sdk::SetAppCurrency(const std::string& currencyUnit, float currencyRate, int decimalPoint) {
    M().SetAppCurrency(currencyUnit, currencyRate, decimalPoint);
}

// Answers from TestMgr, without asking the bridge.
bool Sdk::NeedLog() { return TestMgr::Instance().NeedLog(); }

void Sdk::SetNeedLog(bool log) {
    // TestMgr is set first because SdkLog asks it on each line, so the SetKeyVal call below is
    // already logged or silent by the new setting.
    TestMgr::Instance().SetNeedLog(log);
    SetKeyVal(Mgr::LogSwitchKey, log ? "1" : "0");
}

void Sdk::SetTestMode(bool isTest) {
    TestMgr::Instance().SetTestMode(isTest);
    // The native side gets the switch as text, "1" or "0", as with the log switch.
    SetKeyVal("testMode", isTest ? "1" : "0");
}

void Sdk::IOS_SetIdfaRewardCallback(std::function<void(int)> callback) {
    M().IOS_SetIdfaRewardCallback(std::move(callback));
}
void Sdk::IOS_SetIsHideIdfaReward(std::function<bool()> isHide) { M().IOS_SetIsHideIdfaReward(std::move(isHide)); }
void Sdk::IOS_SetIDFACallback(std::function<void()> callback) { M().IOS_SetIDFACallback(std::move(callback)); }
void Sdk::IOS_SetAddTipsCallback(std::function<void(const std::string&)> callback) {
    M().IOS_SetAddTipsCallback(std::move(callback));
}
void Sdk::IOS_SetAudioAction(std::function<void()> audioPause, std::function<void()> audioResume) {
    M().IOS_SetAudioAction(std::move(audioPause), std::move(audioResume));
}

// Subject to the same switches as the bridge's own lines, so the message may be dropped.
void Sdk::Log(const std::string& message) { SdkLog::Log(message); }

}  // namespace Quarn
