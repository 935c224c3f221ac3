// The manager's pass-through calls, each logged with its fixed text first.
#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>

#include "sdk/bridge/Mgr.h"

namespace Quarn {

// The ad calls in this file write their log line before calling the bridge, so the line is there
// even if the bridge call throws.
void Mgr::LoadAd(int position) {
    SdkLog::Log("--loadFullAd");
    bridge().LoadAd(position);
}

void Mgr::LoadRewardAd(int position) {
    SdkLog::Log("--LoadRewardAd");
    bridge().LoadRewardAd(position);
}

bool Mgr::Load2ShowAd(int position, const AdEvent* adEvent, Action sdkCallback) {
    // HadCache runs as an argument, before Log decides whether to write. The bridge is therefore
    // asked even with logging off, and HadCache's own line comes before this one. The other show
    // calls do the same.
    SdkLog::Log("--load2ShowFullAd--hadCache:", HadCache(position));
    return bridge().Load2ShowAd(position, adEvent, std::move(sdkCallback));
}

bool Mgr::ShowOpenAd(int position, const AdEvent* adEvent, Action sdkCallback) {
    SdkLog::Log("--ShowOpenAd--hadCache:", HadCache(position));
    return bridge().ShowOpenAd(position, adEvent, std::move(sdkCallback));
}

bool Mgr::ShowAd(int position, const AdEvent* adEvent, Action sdkCallback) {
    SdkLog::Log("--ShowFullAd--hadCache:", HadCache(position));
    return bridge().ShowAd(position, adEvent, std::move(sdkCallback));
}

bool Mgr::ShowRewardAd(int position, const AdEvent* adEvent, Action sdkCallback, Action sdkFailCallback) {
    SdkLog::Log("--ShowRewardAd--hadCache:", HadCache(position));
    return bridge().ShowRewardAd(position, adEvent, std::move(sdkCallback), std::move(sdkFailCallback));
}

void Mgr::Load2ShowRewardAd(int position, const AdEvent* adEvent, Action sdkCallback, Action sdkFailCallback) {
    // A null adEvent is accepted: only ToString needs the object, and the pointer goes on to the
    // bridge either way.
    if (adEvent)
        SdkLog::Log("--Load2ShowRewsardAd--staticsBean==", adEvent->ToString());
    else
        SdkLog::Log("--Load2ShowRewsardAd--staticsBean==null");
    SdkLog::Log("--Load2ShowRewsardAd--hadCache:", HadCache(position));
    bridge().Load2ShowRewardAd(position, adEvent, std::move(sdkCallback), std::move(sdkFailCallback));
}

void Mgr::Load2ShowBanner(int position, const AdEvent* adEvent) {
    SdkLog::Log("--Load2ShowBanner--hadCache:", HadCache(position));
    bridge().Load2ShowBanner(position, adEvent);
}

void Mgr::SetBannerVisible(bool isVisible) {
    SdkLog::Log("--setBannerVisible,", isVisible);
    bridge().SetBannerVisible(isVisible);
}

bool Mgr::HadCache(int position) {
    SdkLog::Log("--HadCache,", position);
    return bridge().HadCache(position);
}

void Mgr::AdPageShow(int position, const AdEvent* adEvent) {
    SdkLog::Log("--AdPageShow,", position);
    bridge().AdPageShow(position, adEvent);
}

void Mgr::AdPageClick(int position, const AdEvent* adEvent) {
    SdkLog::Log("--AdPageClick,", position);
    bridge().AdPageClick(position, adEvent);
}

void Mgr::Track(int16_t src, const std::string& eventName, const std::string& expands) {
    SdkLog::Log("--Track-eventName:", eventName, "--espands:", expands);
    bridge().Track(src, eventName, expands);
}

void Mgr::Jump(const std::string& key, const std::string& url) {
    SdkLog::Log("--Jump-", key, "--url:", url);
    bridge().Jump(key, url);
}

// The bridge is asked first here and in the getters below, because the log line includes the
// result.
bool Mgr::Is(const std::string& key) {
    const bool result = bridge().Is(key);
    SdkLog::Log("--Is-key:", key, "-", result);
    return result;
}

std::string Mgr::GetString(const std::string& key, const std::string& str) {
    // No value from the bridge becomes empty text, so callers cannot tell the two apart. GetAb
    // relies on this and returns its default for empty content.
    std::string result = bridge().GetString(key, str).value_or("");
    SdkLog::Log("--getString-", key, ",", str, ":", result);
    return result;
}

int Mgr::GetInt(const std::string& key) {
    const int value = bridge().GetInt(key);
    SdkLog::Log("--getInt-", key, ":", value);
    return value;
}

int64_t Mgr::GetLong(const std::string& key) {
    const int64_t value = bridge().GetLong(key);
    SdkLog::Log("--getLong-", key, ":", value);
    return value;
}

void Mgr::SetKeyVal(const std::string& key, const std::string& val) {
    SdkLog::Log("--SetKeyVal-", key, ":", val);
    bridge().SetKeyVal(key, val);
}

// Unlike SetKeyVal, this forwards without a log line.
void Mgr::SetObject(const std::string& key, const std::any& object) { bridge().SetObject(key, object); }

// The rate goes out as the float's own shortest decimal (0.1, not 0.100000001).
void Mgr::SetAppCurrency(const std::string& currencyUnit, float currencyRate, int decimalPoint) {
    // Without a currency unit nothing is sent, so whatever was sent earlier stands.
    if (currencyUnit.empty()) return;
    char digits[32];
    // Given a float, to_chars writes the fewest digits that read back as that same float, which
    // fit easily in 32 characters. It adds no terminating zero, so the text is built from the
    // range up to end.
    const auto end = std::to_chars(digits, digits + sizeof digits, currencyRate).ptr;
    // Reading the digits back as a double keeps them short in the JSON: 0.1f widened directly
    // would print as 0.10000000149011612, while strtod("0.1") prints as 0.1. The ordered type
    // keeps the members as listed, where plain json would sort them by key. For "USD", 0.1f and 2
    // the text is {"currenyUnit":"USD","currencyRate":0.1,"decimalPoint":2}.
    const nlohmann::ordered_json currency = {{"currenyUnit", currencyUnit},
                                     {"currencyRate", std::strtod(std::string(digits, end).c_str(), nullptr)},
                                     {"decimalPoint", decimalPoint}};
    // Goes through SetKeyVal rather than straight to the bridge, so the JSON is logged too.
    SetKeyVal("AppCurrency", currency.dump());
}

// This setter and the IOS_ ones below write no log line. Each callback is moved into the bridge
// call and the manager keeps no copy, so there is no owner key to remove it by.
void Mgr::SetFissionListener(ShareAction action) { bridge().SetFissionListener(std::move(action)); }
void Mgr::IOS_SetIsHideIdfaReward(std::function<bool()> isHide) { bridge().IOS_SetIsHideIdfaReward(std::move(isHide)); }
void Mgr::IOS_SetIdfaRewardCallback(std::function<void(int)> callback) {
    bridge().IOS_SetIdfaRewardCallback(std::move(callback));
}
void Mgr::IOS_SetIDFACallback(Action callback) { bridge().IOS_SetIDFACallback(std::move(callback)); }
void Mgr::IOS_SetAddTipsCallback(std::function<void(const std::string&)> callback) {
    bridge().IOS_SetAddTipsCallback(std::move(callback));
}
void Mgr::IOS_SetAudioAction(Action audioPause, Action audioResume) {
    bridge().IOS_SetAudioAction(std::move(audioPause), std::move(audioResume));
}

}  // namespace Quarn
