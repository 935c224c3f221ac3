#pragma once
// `mergeup pack`: builds the asset bundles and their index that a build ships.
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace app {

struct PackOptions {
    std::string from;
    std::string to;                    // empty: the same folder as `from`
    std::vector<std::string> encrypt;  // "jsonmeta" or package names
    std::optional<std::string> bundleKey;   // none: the game's bundle key setting
};

// Adds the subcommand to `cli`; when it was given (`command->parsed()`), run RunPack(options).
CLI::App* AddPackCommand(CLI::App& cli, PackOptions& options);
// Prints one line per bundle written. Exit codes as the command's: 0 done, 1 a file could not be
// written, 2 bad input; a failure prints one line starting with "mergeup: pack:".
int RunPack(const PackOptions& options);

}  // namespace app
