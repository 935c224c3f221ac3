/*
 * Reads and writes the running app's preferences, fetching the store anew on each call.
 */
#include "sdk/ad/AdPrefs.h"

#include "engine/App.h"
#include "presenter/option/SDataManager.h"

namespace Quarn::AdPrefs {
namespace {
engine::PlayerPrefs& Prefs() { return engine::App::Current().prefs(); }
}  // namespace

int GetInt(const std::string& key, int fallback) { return Prefs().GetInt(key, fallback); }

void SetInt(const std::string& key, int value) {
    Prefs().SetInt(key, value);
    // Setting the value does not itself request a commit here; this call does, and SetString needs
    // the same step for its text.
    Master::SDataManager::NeedFlushData();
}

std::string GetString(const std::string& key, const std::string& fallback) { return Prefs().GetString(key, fallback); }

void SetString(const std::string& key, const std::string& value) {
    Prefs().SetString(key, value);
    Master::SDataManager::NeedFlushData();
}

}  // namespace Quarn::AdPrefs
