#pragma once
// Chooses between the built-in numeric configuration and a remote copy under the version rules:
// a player stays on the version first played (fixed under "PlayCoreDataVersion"), and a copy of that
// version replaces another only when it is a newer revision the other may take. The accepted remote
// copy is cached, base64, under "AbGameCoreData".
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Json.h"

#include "sdk/ab/ISGameCoreVersion.h"

namespace Quarn {

class SGameCoreAbManager {
public:
    static constexpr const char* AbGameCoreData = "AbGameCoreData";
    static constexpr const char* PlayCoreDataVersion = "PlayCoreDataVersion";

    // At start: the cached remote copy or the built-in one. Taking the cached copy sets jsonStr to its text.
    template <GameCoreVersion T>
    static T LoadFromAbGameCoreData(const T& initData, std::string& jsonStr);
    // On entering the main scene: a remote copy (base64Text) or the current one. Accepting the remote
    // copy caches it and sets jsonStr to its text.
    template <GameCoreVersion T>
    static T UpdateAbGameCoreData(const T& curData, const std::string& base64Text, std::string& jsonStr);
    // Fixes the play version on the first entry to the main scene; it never changes afterwards.
    static void SaveGameCoreVersion(const ISGameCoreVersion& data);

    // 0 when not fixed yet.
    static int PlayVersion();
    // Whether the cached copy replaces the built-in one at start.
    static bool TakeStored(const ISGameCoreVersion& initData, const ISGameCoreVersion& spData, int playVersion);
    // Whether a remote copy replaces the current one; playVersion 0 takes the remote copy's version.
    static bool AcceptRemote(const ISGameCoreVersion& curData, const ISGameCoreVersion& abData, int playVersion);

    // A copy of any origin; throws when it is not JSON of T or breaks the checker's rules (a table
    // missing or malformed, a number its member cannot hold, thresholds out of order...).
    template <GameCoreVersion T>
    static T ParseChecked(std::string_view text) {
        const nlohmann::json document = engine::ParseJson(text);
        if (const std::string fault = T::ShapeError(document); !fault.empty())
            throw std::invalid_argument("numeric configuration refused: " + fault);
        return document.get<T>();
    }

private:
    // The UTF-8 text of a base64 text; throws std::invalid_argument for text that is not base64.
    static std::string DecodeText(const std::string& base64Text);
    static void Log(const std::string& line);
    // prefix + "Version:", "SubVersion:", "MinSubVersion:" of one copy.
    static void LogVersions(const char* prefix, const ISGameCoreVersion& data);
    // title + "version:", then "subVersion:", "minSubVersion:" of the copy chosen.
    static void LogFinal(const char* title, const ISGameCoreVersion& data);
    static void LogError(const std::exception& error);
    static std::string StoredText();
    static void Store(const std::string& base64Text);

    template <GameCoreVersion T>
    static T LoadFinish(const T& data) {
        LogFinal("load finish, ", data);
        Log("load ended========");
        return data;
    }
    template <GameCoreVersion T>
    static T UpdateFinish(const T& data) {
        LogFinal("update finish, ", data);
        Log("ab ended========");
        return data;
    }
};

template <GameCoreVersion T>
T SGameCoreAbManager::LoadFromAbGameCoreData(const T& initData, std::string& jsonStr) {
    Log("load start========");
    const int playVersion = PlayVersion();
    Log("PlayCoreDataVersion:" + std::to_string(playVersion));
    LogVersions("init", initData);
    const std::string stored = StoredText();
    Log("load player pref AbGameCoreData str:" + stored);
    if (stored.empty()) {
        Log("sp AbGameCoreData is empty");
        return LoadFinish(initData);
    }
    try {
        std::string text = DecodeText(stored);
        T spData = ParseChecked<T>(text);
        LogVersions("sp", spData);
        if (TakeStored(initData, spData, playVersion)) {
            jsonStr = std::move(text);
            return LoadFinish(spData);
        }
    } catch (const std::exception& error) {
        LogError(error);
    }
    return LoadFinish(initData);
}

template <GameCoreVersion T>
T SGameCoreAbManager::UpdateAbGameCoreData(const T& curData, const std::string& base64Text, std::string& jsonStr) {
    Log("ab start========");
    Log("PlayCoreDataVersion:" + std::to_string(PlayVersion()));
    Log("adGameCoreStr:" + base64Text);
    if (base64Text.empty()) {
        Log("ab game_core_data is empty");
        return UpdateFinish(curData);
    }
    try {
        std::string text = DecodeText(base64Text);
        Log("decode base64 jsonStr:" + text);
        T abData = ParseChecked<T>(text);
        LogVersions("cur", curData);
        LogVersions("ab", abData);
        if (AcceptRemote(curData, abData, PlayVersion())) {
            Store(base64Text);
            jsonStr = std::move(text);
            return UpdateFinish(abData);
        }
    } catch (const std::exception& error) {
        LogError(error);
    }
    return UpdateFinish(curData);
}

}  // namespace Quarn
