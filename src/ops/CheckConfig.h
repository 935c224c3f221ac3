#pragma once
// `mergeup check-config [FILE...]`: checks the numeric configuration, the advert configuration and
// the language table (the shipped ones when no file is named), one line per problem.
#include <filesystem>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace ops {

struct CheckConfigOptions {
    std::vector<std::string> files;   // empty: the three shipped files
    std::string assets;               // empty: the assets the build was made with
    bool schema = false;              // write the numeric configuration's JSON Schema instead
};

// What a file holds, known from its content.
enum class ConfigKind { Numeric, Advert, Language, Unknown };

struct FileCheck {
    ConfigKind kind = ConfigKind::Unknown;
    bool readable = false;
    std::vector<std::string> lines;   // "FILE: POINTER: what", or the reason it could not be read
};

// Checks one file; the language table also against the packages under `assets`/fairygui.
FileCheck CheckConfigFile(const std::filesystem::path& file, const std::filesystem::path& assets);
// The same for the text already read from `file`, so the text checked can be the text used.
FileCheck CheckConfigText(const std::filesystem::path& file, const std::string& text, const std::filesystem::path& assets);

CLI::App* AddCheckConfigCommand(CLI::App& cli, CheckConfigOptions& options);
// 0 clean (or the schema written), 1 with problems, 2 when a file cannot be read or is of no known kind.
int RunCheckConfig(const CheckConfigOptions& options);

}  // namespace ops
