#pragma once
// What the desktop host answers where a phone's native SDK would decide: A/B content, the test
// configuration, country and language, network time, reachability, where tracked events go and
// the addresses of the privacy, terms and contact pages.
// A default HostSettings is the host every desktop run has without a settings file.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "engine/Device.h"

namespace Quarn {

struct HostSettings {
    // A/B name to its JSON text; a name not listed answers the test A/B content.
    std::map<std::string, std::string> abContent;
    std::string testConfig = R"({"log":true,"testmode":true,"adtest":true})";
    std::string sysLanguageCode = "en";
    std::string sysCountryCode = "US";
    std::string netCountryCode = "US";
    int64_t ntpOffsetMillis = 0;  // network time minus the device clock
    engine::NetworkReachability internet = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    std::filesystem::path eventsFile;  // empty: events are not written
    // The page a jump with no address of its own opens, by jump key ("PrivacyCenter",
    // "TermsUseCenter", "Email"): a phone's native side keeps these addresses itself.
    std::map<std::string, std::string> links;
    // The player has been here before: the game starts past its first-run redeem flow.
    bool returningPlayer = false;
};

// Reads a host settings file (JSON, docs/host-settings.md). A missing or malformed file, or a member
// of the wrong kind, throws std::runtime_error with one line naming the file and the problem.
HostSettings LoadHostSettings(const std::filesystem::path& path);

// Makes the settings what the desktop host answers from now on, and the device's reachability.
void InstallHostSettings(HostSettings settings);

}  // namespace Quarn
