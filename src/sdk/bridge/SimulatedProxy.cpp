/*
 * Plays the part of a host with no native side. A show runs its success callback inside the call
 * itself, so the caller gets its answer before the show method returns, and no fail callback is
 * run. Queries are answered by key from constants, from the two advert counters, or from the
 * virtual methods a derived host supplies.
 */
#include "sdk/bridge/SimulatedProxy.h"

#include "presenter/util/Util.h"

namespace Quarn {

// The count rises after the callback: during the first show the callback still reads FullAdTimes
// as 0, and later reads give 1.
bool SimulatedProxy::Load2ShowAd(int, const AdEvent*, Action sdkCallback) {
    if (sdkCallback) sdkCallback();
    ++fullAdTimes;
    return false;
}

void SimulatedProxy::Load2ShowRewardAd(int, const AdEvent*, Action sdkCallback, Action) {
    if (sdkCallback) sdkCallback();
    ++rewardAdTimes;
}

bool SimulatedProxy::ShowOpenAd(int, const AdEvent*, Action sdkCallback) {
    if (sdkCallback) sdkCallback();
    return false;
}

bool SimulatedProxy::ShowAd(int, const AdEvent*, Action sdkCallback) {
    if (sdkCallback) sdkCallback();
    return false;
}

bool SimulatedProxy::ShowRewardAd(int, const AdEvent*, Action sdkCallback, Action) {
    if (sdkCallback) sdkCallback();
    ++rewardAdTimes;
    return true;
}

bool SimulatedProxy::Is(const std::string& key) {
    if (key == "NetworkOk") return NetworkOk();
    return key == "LoadingReady" || key == "InitNtpTime" || key == "AllowGameFun";
}

// The result here always holds a string: an unknown key gives an empty one through HostString, not
// nullopt. An empty A/B name is answered without asking AbContent.
std::optional<std::string> SimulatedProxy::GetString(const std::string& key, const std::string& str) {
    if (key == "TestConfig") return TestConfig();
    if (key == "AbContent") return str.empty() ? std::string() : AbContent(str);
    return HostString(key);
}

std::string SimulatedProxy::HostString(const std::string& key) const {
    if (key == "SysLanguageCode") return "en";
    if (key == "SysCountryCode" || key == "NetCountryCode") return "US";
    if (key == "AppName") return "Mergeup";
    if (key == "Email") return "player@example.com";
    return {};
}

int SimulatedProxy::GetInt(const std::string& key) {
    if (key == "RewardAdTimes") return rewardAdTimes;
    if (key == "FullAdTimes") return fullAdTimes;
    return 0;
}

int64_t SimulatedProxy::GetLong(const std::string& key) {
    // With an offset of 5000 the answer runs five seconds ahead of the local clock; the default
    // offset of 0 gives local time.
    return key == "CurrentNtpTime" ? Master::Util::localTimeStampMill() + NtpOffsetMillis() : 0;
}

void SimulatedProxy::SetFissionListener(ShareAction action) {
    // Reports once, during registration: no reward or animation (-1), the fission switch open, the
    // cross switch closed and a balance of 10.
    action(ShareType::StateChage, -1, -1.0, -1, true, false, 10.0);
}

}  // namespace Quarn
