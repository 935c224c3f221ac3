#pragma once
// The native test switches: the test configuration text, the log switch of all bridge logging,
// test mode.
#include <atomic>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/bridge/JsonValue.h"

namespace Quarn {

class Mgr;

class TestMgr {
public:
    // The switches of the running app.
    static TestMgr& Instance();

    // Reads the host's test configuration and tells the host the test mode.
    void OnGameInit(Mgr& mgr);

    // Read from host threads too, so atomic.
    bool NeedLog() const { return needLog_; }
    void SetNeedLog(bool on) { needLog_ = on; }
    bool TestMode() const { return testMode_; }
    void SetTestMode(bool on) { testMode_ = on; }
    const std::string& testConfig() const { return _testConfig; }

    // A member of the test configuration; the default on empty input or any error.
    template <class T>
    T GetTest(const std::string& key, const T& defaultValue) const {
        if (_testConfig.empty() || key.empty()) return defaultValue;
        const auto config = nlohmann::json::parse(_testConfig, nullptr, false);
        if (!config.is_object() || !config.contains(key)) return defaultValue;
        return JsonAs<T>(config[key]).value_or(defaultValue);
    }

private:
    std::string _testConfig;
    std::atomic<bool> needLog_ = false;
    std::atomic<bool> testMode_ = false;
};

}  // namespace Quarn
