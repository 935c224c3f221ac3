/*
 * Answers the host's questions from static settings shared by all instances, so newly installed
 * settings count from the next call. What they do not cover falls back to the test A/B text or to
 * the base class.
 */
#include "sdk/bridge/DefaultProxy.h"

#include "sdk/bridge/EventsFile.h"

namespace Quarn {

void DefaultProxy::Track(int src, const std::string& eventName, const std::string& expands) {
    if (!s_settings.eventsFile.empty()) AppendEvent(s_settings.eventsFile, src, eventName, expands);
}

void DefaultProxy::Jump(const std::string& key, const std::string&) {
    // The share callback runs inside this call, with fixed sample values; another key, or no
    // listener, does nothing.
    if (key == "EnterShare" && _shareAction) _shareAction(ShareType::RewardAnim, 2, 0.0, 1, true, true, 10.0);
}

void DefaultProxy::SetFissionListener(ShareAction action) {
    // Copied before the move below gives the callable to the base class; Jump needs its own.
    _shareAction = action;
    SimulatedProxy::SetFissionListener(std::move(action));
}

std::string DefaultProxy::AbContent(const std::string& abName) const {
    auto listed = s_settings.abContent.find(abName);
    return listed != s_settings.abContent.end() ? listed->second : s_testAbJson;
}

std::string DefaultProxy::HostString(const std::string& key) const {
    if (key == "SysLanguageCode") return s_settings.sysLanguageCode;
    if (key == "SysCountryCode") return s_settings.sysCountryCode;
    if (key == "NetCountryCode") return s_settings.netCountryCode;
    return SimulatedProxy::HostString(key);
}

bool DefaultProxy::NetworkOk() const { return s_settings.internet != engine::NetworkReachability::NotReachable; }

}  // namespace Quarn
