/*
 * Checks a language table in itself and against the texts of the UI packages. CheckLanguageTable
 * first collects the language codes from the "languageName" row, then holds the rows to them.
 * CheckPackageTextKeys gathers the table's keys, walks each package.json for texts and reports
 * those that look like keys but are not in the table. Problems carry a JSON pointer to the place
 * they concern.
 */
#include "ops/LanguageCheck.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "ops/InputFile.h"

namespace ops {
namespace {

using Quarn::Child;
using Quarn::ConfigProblems;

constexpr const char* kNames = "languageName";
constexpr const char* kFonts = "textFont";

// A row may carry several keys joined by "#".
std::vector<std::string> Keys(const std::string& textKey) {
    // "a.b#c.d" gives "a.b" and "c.d"; a text without "#" gives itself, and a trailing "#" adds an
    // empty key.
    std::vector<std::string> keys;
    std::size_t start = 0;
    for (std::size_t end; (end = textKey.find('#', start)) != std::string::npos; start = end + 1)
        keys.push_back(textKey.substr(start, end - start));
    keys.push_back(textKey.substr(start));
    return keys;
}

// Skips malformed rows silently, since CheckLanguageTable is what reports them.
std::set<std::string> TableKeys(const nlohmann::json& document) {
    std::set<std::string> keys;
    if (!document.is_array()) return keys;
    for (const auto& row : document)
        if (row.is_object() && row.contains("textKey") && row["textKey"].is_string())
            for (const auto& key : Keys(row["textKey"].get<std::string>())) keys.insert(key);
    return keys;
}

// A key names a component and a child path: no spaces, a dot inside, not a number.
bool LooksLikeKey(const std::string& text) {
    // "Main.title" matches. "3.5" fails on its leading digit, "Hello. World" on the space, and
    // "Wait..." because some dot must be followed by a character other than a dot. Static, so the
    // pattern is compiled once.
    static const std::regex key(R"([^\s.0-9+\-][^\s]*\.[^\s.][^\s]*)");
    return std::regex_match(text, key);
}

// Collects pairs of pointer and text, depth first. A member called "text", "title" or "prompt"
// counts only when it is a string; otherwise it is walked like the rest, so texts nested below it
// are still found.
void TextsOf(const nlohmann::json& value, const std::string& at, std::vector<std::pair<std::string, std::string>>& texts) {
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            if ((name == "text" || name == "title" || name == "prompt") && member.is_string())
                texts.emplace_back(Child(at, name), member.get<std::string>());
            else TextsOf(member, Child(at, name), texts);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) TextsOf(value[i], Child(at, i), texts);
    }
}

}  // namespace

ConfigProblems CheckLanguageTable(const nlohmann::json& document) {
    ConfigProblems problems;
    if (!document.is_array()) return {{"", Quarn::TypeName(document) + " where a list of rows belongs"}};
    std::vector<std::string> languages;
    // A pass of its own, so the "languageName" row may stand anywhere in the table. A row without
    // "textKey" yields null here, which does not equal the name.
    for (const auto& row : document)
        if (row.is_object() && row.value("textKey", nlohmann::json()) == kNames)
            for (const auto& [code, name] : row.items())
                if (code != "textKey") languages.push_back(code);
    // The check goes on without languages; each language member of a usable row is then reported
    // as unknown too.
    if (languages.empty()) problems.push_back({"", "no \"languageName\" row naming the languages"});
    // Maps a key to the pointer of the first row that has it. emplace keeps the first entry, so if
    // rows 0, 3 and 5 share a key, rows 3 and 5 are both reported against row 0.
    std::map<std::string, std::string> seen;
    for (std::size_t i = 0; i < document.size(); ++i) {
        const auto& row = document[i];
        const std::string at = Child("", i);
        if (!row.is_object()) {
            problems.push_back({at, Quarn::TypeName(row) + " where a row belongs"});
            continue;
        }
        const auto textKey = row.find("textKey");
        // Without a usable key the other members are not looked at, so such a row gives one
        // problem and not one per language.
        if (textKey == row.end() || !textKey->is_string() ||
            textKey->get<std::string>().find_first_not_of(" \t\r\n") == std::string::npos) {
            problems.push_back({Child(at, "textKey"), "missing or blank; the row is never used"});
            continue;
        }
        for (const auto& key : Keys(textKey->get<std::string>()))
            if (const auto [it, fresh] = seen.emplace(key, at); !fresh)
                problems.push_back({Child(at, "textKey"), "\"" + key + "\" is also the key of " + it->second +
                                                              ", which this row replaces"});
        for (const auto& [code, text] : row.items()) {
            if (code == "textKey") continue;
            if (std::find(languages.begin(), languages.end(), code) == languages.end())
                problems.push_back({Child(at, code), "unknown member: not a language of the \"languageName\" row"});
            else if (!text.is_string()) problems.push_back({Child(at, code), Quarn::TypeName(text) + " where a text belongs"});
        }
        // Comes after the loop above, so a font row may leave languages out but is still reported
        // for unknown codes or values that are not texts.
        if (*textKey == kFonts) continue;  // an empty font entry keeps the default font
        for (const auto& code : languages)
            if (!row.contains(code)) problems.push_back({Child(at, code), "missing: no text in this language"});
    }
    return problems;
}

std::vector<PackageProblem> CheckPackageTextKeys(const nlohmann::json& document, const std::filesystem::path& fairyguiDir) {
    const std::set<std::string> keys = TableKeys(document);
    std::vector<PackageProblem> problems;
    // With an error code the iterator of a missing or unreadable folder is simply empty: no
    // packages, no problems and no exception.
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(fairyguiDir, ec))
        if (std::filesystem::exists(entry.path() / "package.json")) files.push_back(entry.path() / "package.json");
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Throws InputFileError for a broken package, which leaves this function and ends the
        // check of the remaining ones.
        const nlohmann::json package = ReadInputJson(file);
        std::vector<std::pair<std::string, std::string>> texts;
        TextsOf(package, "", texts);
        for (const auto& [at, text] : texts)
            if (LooksLikeKey(text) && !keys.contains(text))
                problems.push_back({file, {at, "text key \"" + text + "\" is not in the language table"}});
    }
    return problems;
}

}  // namespace ops
