#pragma once
// The desktop host: answers as a phone's native SDK would in a test build, from the installed host
// settings, and writes tracked events to the settings' events file.
#include <string>

#include "sdk/bridge/HostSettings.h"
#include "sdk/bridge/SimulatedProxy.h"

namespace Quarn {

class DefaultProxy : public SimulatedProxy {
public:
    // The A/B content of every name the settings do not list; the remote configuration replaces it.
    static const std::string& TestAbJson() { return s_testAbJson; }
    static void SetTestAbJson(std::string json) { s_testAbJson = std::move(json); }
    static const HostSettings& Settings() { return s_settings; }
    static void SetSettings(HostSettings settings) { s_settings = std::move(settings); }

    void Track(int src, const std::string& eventName, const std::string& expands) override;
    void Jump(const std::string& key, const std::string& url) override;
    void SetFissionListener(ShareAction action) override;

protected:
    std::string TestConfig() const override { return s_settings.testConfig; }
    std::string AbContent(const std::string& abName) const override;
    std::string HostString(const std::string& key) const override;
    bool NetworkOk() const override;
    int64_t NtpOffsetMillis() const override { return s_settings.ntpOffsetMillis; }

private:
    ShareAction _shareAction;
    static inline std::string s_testAbJson =
        R"({"fun_rate_switch":1,"lucky_gold_switch":2,"audit_mode_switch":2,"lucky_gift_switch":1,"game_gold_switch":1})";
    static inline HostSettings s_settings;
};

}  // namespace Quarn
