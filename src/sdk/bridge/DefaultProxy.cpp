#include "sdk/bridge/DefaultProxy.h"

#include "engine/App.h"
#include "sdk/bridge/EventsFile.h"

namespace Quarn {

void DefaultProxy::Track(int src, const std::string& eventName, const std::string& expands) {
    if (!s_settings.eventsFile.empty()) AppendEvent(s_settings.eventsFile, src, eventName, expands);
}

// The game names a page by its jump key with an empty address, as the native side keeps the
// addresses; the desktop host keeps them in its settings and opens them in the browser.
void DefaultProxy::Jump(const std::string& key, const std::string& url) {
    if (key == "EnterShare") {
        if (_shareAction) _shareAction(ShareType::RewardAnim, 2, 0.0, 1, true, true, 10.0);
        return;
    }
    const auto listed = s_settings.links.find(key);
    const std::string address = !url.empty() ? url : listed != s_settings.links.end() ? listed->second : "";
    if (!address.empty() && engine::App::HasCurrent()) engine::App::Current().OpenUrl(address);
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
