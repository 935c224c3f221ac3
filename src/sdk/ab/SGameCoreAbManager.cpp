/*
 * Holds the parts of the version choice that don't depend on the configuration type. The templates
 * in the header read the play version, decode and check a copy, then ask TakeStored or
 * AcceptRemote whether it wins. Two player preferences carry the state between runs: the play
 * version and the accepted copy in base64. A failure while decoding or checking is thrown, caught
 * in the templates and logged, and the copy already at hand stays in use.
 */
#include "sdk/ab/SGameCoreAbManager.h"

#include <stdexcept>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "presenter/util/Base64.h"
#include "presenter/util/Util.h"

namespace Quarn {
namespace {

constexpr const char* kTag = "GameCoreAbManager";

engine::PlayerPrefs& Prefs() { return engine::App::Current().prefs(); }

// A copy may replace another only when it is a newer revision that the other is recent enough to take.
bool NewerRevision(const ISGameCoreVersion& current, const ISGameCoreVersion& candidate) {
    return candidate.GetMinSubVersion() <= current.GetSubVersion() &&
           current.GetSubVersion() < candidate.GetSubVersion();
}

}  // namespace

int SGameCoreAbManager::PlayVersion() { return Prefs().GetInt(PlayCoreDataVersion, 0); }

// An app update that ships a new built-in version keeps a player on the version first played,
// whose copy is the cached one.
bool SGameCoreAbManager::TakeStored(const ISGameCoreVersion& initData, const ISGameCoreVersion& spData,
                                    int playVersion) {
    // Decided by the built-in version alone: with play version 1 and a built-in version 2, the
    // cached copy is taken without comparing revisions.
    if (playVersion != 0 && initData.GetVersion() != playVersion) {
        Log("use sp data, initVersion:" + std::to_string(initData.GetVersion()) +
            "!= playVersion:" + std::to_string(playVersion));
        return true;
    }
    // Past the test above, a fixed play version equals the built-in one, so all three versions
    // must agree here. While it is still 0, only the revisions count.
    if ((playVersion == 0 || spData.GetVersion() == playVersion) && NewerRevision(initData, spData)) return true;
    Log("not use sp data:version is wrong");
    return false;
}

bool SGameCoreAbManager::AcceptRemote(const ISGameCoreVersion& curData, const ISGameCoreVersion& abData,
                                      int playVersion) {
    // Changes the local parameter only, so the version test below passes and the revisions decide.
    // The stored play version is written by SaveGameCoreVersion.
    if (playVersion == 0) {
        playVersion = abData.GetVersion();
        Log("playVersion is 0 force set to ab version:" + std::to_string(playVersion));
    }
    if (abData.GetVersion() == playVersion && NewerRevision(curData, abData)) return true;
    Log("not update to player pref:version is wrong");
    return false;
}

void SGameCoreAbManager::SaveGameCoreVersion(const ISGameCoreVersion& data) {
    // 0 marks a version not fixed yet, so only the first nonzero version is kept and later calls
    // change nothing.
    if (PlayVersion() == 0) {
        Prefs().SetInt(PlayCoreDataVersion, data.GetVersion());
        Prefs().Save();
    }
    Master::Util::LogDebug("TagGameCoreVersion", "PlayCoreDataVersion:" + std::to_string(PlayVersion()));
}

std::string SGameCoreAbManager::DecodeText(const std::string& base64Text) {
    std::optional<std::string> text = Master::Base64::Decode(base64Text);
    if (!text) throw std::invalid_argument("AbGameCoreData is not base64: " + base64Text);
    return std::move(*text);
}

// A missing entry reads as empty text, which LoadFromAbGameCoreData takes as having no cached
// copy.
std::string SGameCoreAbManager::StoredText() { return Prefs().GetString(AbGameCoreData, ""); }

// Flushed at once: the store keeps only what was saved, and the next start must find the copy.
void SGameCoreAbManager::Store(const std::string& base64Text) {
    Prefs().SetString(AbGameCoreData, base64Text);
    Prefs().Save();
    Log("set ok player pref AbGameCoreData");
}

void SGameCoreAbManager::Log(const std::string& line) { Master::Util::LogDebug(kTag, line); }

void SGameCoreAbManager::LogVersions(const char* prefix, const ISGameCoreVersion& data) {
    // Returns early so that no lines are built while logging is off.
    if (!Master::Util::IsLog()) return;
    const std::string name(prefix);
    Log(name + "Version:" + std::to_string(data.GetVersion()));
    Log(name + "SubVersion:" + std::to_string(data.GetSubVersion()));
    Log(name + "MinSubVersion:" + std::to_string(data.GetMinSubVersion()));
}

// Only the first line carries the title, for example "load finish, version:3" followed by
// "subVersion:5".
void SGameCoreAbManager::LogFinal(const char* title, const ISGameCoreVersion& data) {
    if (!Master::Util::IsLog()) return;
    Log(std::string(title) + "version:" + std::to_string(data.GetVersion()));
    Log("subVersion:" + std::to_string(data.GetSubVersion()));
    Log("minSubVersion:" + std::to_string(data.GetMinSubVersion()));
}

void SGameCoreAbManager::LogError(const std::exception& error) {
    engine::log::Error(Master::Util::ToLogMessage(kTag, error.what()));
}

}  // namespace Quarn
