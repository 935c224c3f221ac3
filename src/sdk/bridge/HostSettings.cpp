#include "sdk/bridge/HostSettings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "sdk/bridge/DefaultProxy.h"

namespace Quarn {
namespace {

using nlohmann::json;

// Holds the file's path so that its errors name the file, and so that relative paths inside the
// file can be resolved.
class Reader {
public:
    explicit Reader(const std::filesystem::path& path) : path_(path) {}

    // Being noreturn, it can end a function that must return a value, as Internet does.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::runtime_error("host settings " + path_.string() + ": " + problem);
    }

    json Parse() const {
        std::ifstream in(path_);
        if (!in) Fail("cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        try {
            json document = engine::ParseJson(text.str());
            // This throws std::runtime_error, which the handler below does not catch, so the
            // message is not wrapped a second time.
            if (!document.is_object()) Fail("the top level must be an object");
            return document;
        } catch (const json::parse_error& error) {
            Fail(Reason(error.what()));
        }
    }

    std::string String(const json& value, const std::string& key) const {
        if (!value.is_string()) Fail("\"" + key + "\" must be a string");
        return value.get<std::string>();
    }

    // A JSON object is sent as its text; a string as it is, so malformed content can be tried too.
    std::string JsonOrString(const json& value, const std::string& key) const {
        if (value.is_object()) return value.dump();
        return String(value, key);
    }

    engine::NetworkReachability Internet(const json& value) const {
        const std::string name = String(value, "internet");
        if (name == "none") return engine::NetworkReachability::NotReachable;
        if (name == "carrier") return engine::NetworkReachability::ReachableViaCarrierDataNetwork;
        if (name == "lan") return engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        Fail("\"internet\" must be \"none\", \"carrier\" or \"lan\"");
    }

    // Relative to the settings file, so a settings folder can be moved whole.
    std::filesystem::path Path(const json& value, const std::string& key) const {
        const std::filesystem::path file = String(value, key);
        // With settings in "conf/host.json", "events.txt" becomes "conf/events.txt"; an absolute
        // path stays as written.
        return file.is_absolute() ? file : path_.parent_path() / file;
    }

private:
    // nlohmann's text without its "[json.exception…] " prefix.
    static std::string Reason(const std::string& what) {
        const auto bracket = what.find("] ");
        return bracket == std::string::npos ? what : what.substr(bracket + 2);
    }

    std::filesystem::path path_;
};

}  // namespace

HostSettings LoadHostSettings(const std::filesystem::path& path) {
    const Reader reader(path);
    HostSettings settings;
    const json document = reader.Parse();
    for (const auto& [key, value] : document.items()) {
        if (key == "ab_content") {
            if (!value.is_object()) reader.Fail("\"ab_content\" must be an object of A/B names");
            for (const auto& [name, content] : value.items())
                settings.abContent[name] = reader.JsonOrString(content, "ab_content." + name);
        } else if (key == "test_config") {
            settings.testConfig = reader.JsonOrString(value, key);
        } else if (key == "sys_language_code") {
            settings.sysLanguageCode = reader.String(value, key);
        } else if (key == "sys_country_code") {
            settings.sysCountryCode = reader.String(value, key);
        } else if (key == "net_country_code") {
            settings.netCountryCode = reader.String(value, key);
        } else if (key == "ntp_offset_ms") {
            // A century either way is far beyond any clock's error and keeps the sum with the clock in range.
            constexpr int64_t kCentury = int64_t{100} * 366 * 24 * 3600 * 1000;
            if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t{kCentury}) ||
                value.get<int64_t>() > kCentury || value.get<int64_t>() < -kCentury)
                reader.Fail("\"ntp_offset_ms\" must be a whole number of milliseconds within a century");
            settings.ntpOffsetMillis = value.get<int64_t>();
        } else if (key == "internet") {
            settings.internet = reader.Internet(value);
        } else if (key == "events_file") {
            settings.eventsFile = reader.Path(value, key);
        } else if (key == "links") {
            if (!value.is_object()) reader.Fail("\"links\" must be an object of jump keys");
            for (const auto& [jump, address] : value.items()) settings.links[jump] = reader.String(address, "links." + jump);
        } else if (key == "returning_player") {
            if (!value.is_boolean()) reader.Fail("\"returning_player\" must be true or false");
            settings.returningPlayer = value.get<bool>();
        } else {
            reader.Fail("unknown member \"" + key + "\"");
        }
    }
    return settings;
}

void InstallHostSettings(HostSettings settings) {
    // Reachability is answered in two places, by the engine's Device and by
    // DefaultProxy::NetworkOk, so both are set here together.
    engine::Device::SetInternetReachability(settings.internet);
    DefaultProxy::SetSettings(std::move(settings));
}

}  // namespace Quarn
