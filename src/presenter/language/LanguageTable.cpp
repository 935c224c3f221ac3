// Loading the text table "language_config".
#include <algorithm>
#include <exception>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Log.h"
#include "presenter/assets/SJsonMeta.h"
#include "presenter/language/LanguageMgr.h"
#include "presenter/language/TextCase.h"
#include "presenter/util/Util.h"

namespace Language {
namespace {

constexpr const char* kTableName = "language_config";

// Cuts at each '#' and drops empty pieces: "a##b" gives "a" and "b", and "" gives no keys.
std::vector<std::string> SplitKeys(const std::string& textKey) {
    std::vector<std::string> keys;
    std::size_t begin = 0;
    while (begin <= textKey.size()) {
        std::size_t end = textKey.find(LanguageMgr::Spilit, begin);
        if (end == std::string::npos) end = textKey.size();
        if (end > begin) keys.push_back(textKey.substr(begin, end - begin));
        begin = end + 1;
    }
    return keys;
}

// Member order matters: the "languageName" row lists the languages in the order players see them.
std::optional<nlohmann::ordered_json> ReadTable() {
    // A parse error is logged and ends as nullopt, so a broken table leaves the manager running
    // with the built-in English entry.
    try {
        std::string text;
        if (!Master::SJsonMeta::LoadOrigin<nlohmann::json>(kTableName, text)) return std::nullopt;
        auto table = engine::ParseJson<nlohmann::ordered_json>(text);
        if (table.is_array()) return table;
        engine::log::Error(std::string(kTableName) + ": not a list of rows");
    } catch (const std::exception& error) {
        engine::log::Error(std::string(kTableName) + ": " + error.what());
    }
    return std::nullopt;
}

}  // namespace

void LanguageMgr::LoadConfig() {
    std::vector<RowPtr> rows;
    if (auto table = ReadTable()) {
        for (const auto& element : *table) {
            if (!element.is_object()) continue;
            auto row = std::make_shared<Row>();
            SupportTypes members;
            for (const auto& [code, value] : element.items()) {
                // A value that is not a string is left out, so for lookups the row simply lacks
                // that language.
                if (!value.is_string()) continue;
                (*row)[code] = value.get<std::string>();
                // Row is a sorted map and loses the file's order, so the pairs are also collected
                // here in reading order for the language list.
                if (code != TextKey) members.emplace_back(code, value.get<std::string>());
            }
            AddRow(row, members, rows);
        }
    }
    // Keeps the list non-empty, which FallbackLanguage and the test button's NextLanguage rely on
    // when they take its first entry.
    if (_supportTypes.empty()) _supportTypes = {{DefaultLanguageKey, "English"}};
    if (Master::Util::IsLog()) CheckConfig(rows);
}

// A key "Com.path.to.text" addresses a text field inside the component named "Com".
void LanguageMgr::AddRow(const RowPtr& row, const SupportTypes& members, std::vector<RowPtr>& rows) {
    auto textKey = row->find(TextKey);
    // Rows without a usable key never reach `rows`, so CheckConfig can read their TextKey with
    // at().
    if (textKey == row->end() || IsBlank(textKey->second)) return;
    rows.push_back(row);
    for (const std::string& key : SplitKeys(textKey->second)) {
        const std::size_t dot = key.find('.');
        // "Panel.title.text" is filed whole under "Panel", and RegisterChildPaths later cuts the
        // name off to get the path "title.text". A key ending at its first dot, such as "Panel.",
        // has no path and is reachable only by exact lookup.
        if (dot != std::string::npos && dot + 1 < key.size()) _textKeyList[key.substr(0, dot)].push_back(key);
        // The keys of one row share the same Row object; a key repeated in a later row points to
        // that later row.
        _languageConfigDict[key] = row;
        if (key == LanguageName) _supportTypes = members;
    }
}

void LanguageMgr::CheckConfig(const std::vector<RowPtr>& rows) const {
    const RowPtr fonts = FindRow(TextFont);
    for (const RowPtr& row : rows) {
        // The font row may leave languages out, because RefreshDefaultFont then falls back to the
        // initial font.
        if (row == fonts) continue;
        for (const auto& [code, name] : _supportTypes)
            if (!row->contains(code))
                engine::log::Error("LoadLanguageConfigError:" + row->at(TextKey) + ", miss:" + code);
    }
}

LanguageMgr::RowPtr LanguageMgr::FindRow(const std::string& key) const {
    // An unknown key gives null, so callers must test the result before using it.
    auto found = _languageConfigDict.find(key);
    return found == _languageConfigDict.end() ? nullptr : found->second;
}

}  // namespace Language
