/*
 * Tells what kind of configuration a JSON file holds from its content, runs the checks for that
 * kind and prints the problems. RunCheckConfig reads each file through CheckConfigFile, which
 * passes the text to CheckConfigText. Input errors become a FileCheck with readable unset, so one
 * bad file does not stop the remaining ones. That flag picks the output stream and the exit code.
 */
#include "ops/CheckConfig.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/DefaultAssets.h"
#include "ops/AdConfigCheck.h"
#include "ops/ConfigSchema.h"
#include "ops/InputFile.h"
#include "ops/LanguageCheck.h"
#include "sdk/ab/CoreConfigCheck.h"

namespace ops {
namespace {

// The order decides mixed documents: one with both "AdConfigures" and "version" is an advert
// configuration. "version" alone is enough for the numeric kind, so a file lacking its block rules
// is still checked and not refused. For a language table only the first row is looked at.
ConfigKind KindOf(const nlohmann::json& document) {
    if (document.is_object() && document.contains("AdConfigures")) return ConfigKind::Advert;
    if (document.is_object() && (document.contains("blockRulesConfig") || document.contains("version")))
        return ConfigKind::Numeric;
    if (document.is_array() && !document.empty() && document[0].is_object() && document[0].contains("textKey"))
        return ConfigKind::Language;
    return ConfigKind::Unknown;
}

// A problem of the whole document has an empty pointer, which is left out: "FILE: what".
std::string Line(const std::filesystem::path& file, const Quarn::ConfigProblem& problem) {
    return file.string() + ": " + (problem.pointer.empty() ? "" : problem.pointer + ": ") + problem.what;
}

// Leaves readable false and the kind Unknown, which RunCheckConfig turns into a line on stderr and
// exit code 2.
FileCheck Refused(const std::string& line) {
    FileCheck check;
    check.lines.push_back(line);
    return check;
}

}  // namespace

FileCheck CheckConfigText(const std::filesystem::path& file, const std::string& text, const std::filesystem::path& assets) {
    try {
        const nlohmann::json document = ParseInputJson(file, text);
        FileCheck check;
        check.kind = KindOf(document);
        if (check.kind == ConfigKind::Unknown)
            return Refused(file.string() +
                           ": neither a numeric configuration, an advert configuration nor a language table");
        check.readable = true;
        Quarn::ConfigProblems problems;
        if (check.kind == ConfigKind::Numeric) problems = Quarn::CheckGameCoreConfig(document);
        if (check.kind == ConfigKind::Advert) problems = CheckAdConfig(document);
        if (check.kind == ConfigKind::Language) problems = CheckLanguageTable(document);
        for (const auto& problem : problems) check.lines.push_back(Line(file, problem));
        // A package.json that cannot be read or parsed throws InputFileError here; the handler
        // below then returns only that reason, and the problems gathered so far are dropped.
        if (check.kind == ConfigKind::Language)
            for (const auto& [package, problem] : CheckPackageTextKeys(document, assets / "fairygui"))
                check.lines.push_back(Line(package, problem));
        return check;
    } catch (const InputFileError& e) {
        return Refused(e.what());
    }
}

FileCheck CheckConfigFile(const std::filesystem::path& file, const std::filesystem::path& assets) {
    try {
        return CheckConfigText(file, ReadInputFile(file), assets);
    } catch (const InputFileError& e) {
        return Refused(e.what());
    }
}

CLI::App* AddCheckConfigCommand(CLI::App& cli, CheckConfigOptions& options) {
    CLI::App* check = cli.add_subcommand("check-config", "Check configuration files; the shipped ones when none is named");
    CLI::Option* files =
        check->add_option("files", options.files, "Numeric configuration, advert configuration or language table (JSON)");
    check->add_flag("--schema", options.schema, "Write the JSON Schema of the numeric configuration and check nothing")
        ->excludes(files);
    check->add_option("--assets", options.assets, "Folder of the game's assets (the shipped files and packages)");
    return check;
}

int RunCheckConfig(const CheckConfigOptions& options) {
    if (options.schema) {
        std::printf("%s\n", NumericConfigSchema().dump(2).c_str());
        return 0;
    }
    // The folder serves twice: it holds the default files, and it is where the packages for a
    // language table are looked up, even when files are named.
    const std::filesystem::path assets = options.assets.empty() ? engine::DefaultAssetsDir() : std::filesystem::path(options.assets);
    std::vector<std::filesystem::path> files(options.files.begin(), options.files.end());
    if (files.empty())
        files = {assets / "jsonmeta/game_core_config.json", assets / "SdkConfigure.json",
                 assets / "jsonmeta/language_config.json"};
    bool unreadable = false, problems = false;
    for (const auto& file : files) {
        const FileCheck check = CheckConfigFile(file, assets);
        for (const auto& line : check.lines) {
            if (check.readable) std::printf("%s\n", line.c_str());
            else std::fprintf(stderr, "mergeup: check-config: %s\n", line.c_str());
        }
        unreadable |= !check.readable;
        problems |= !check.lines.empty();
    }
    std::fflush(stdout);
    // A refused file also carries a line, so it sets both flags; unreadable has to be tested first
    // for 2 to win over 1.
    return unreadable ? 2 : problems ? 1 : 0;
}

}  // namespace ops
