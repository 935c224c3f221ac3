#pragma once
// `mergeup board`: plays a scenario read from standard input on the real board and prints one JSON
// line per shot.
#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

struct BoardOptions {
    std::optional<uint64_t> seed;
    bool trace = false;    // a line per merge pass as well
    bool money = false;    // the money features on
    std::string assets;    // empty: the assets the build was made with
    bool log = false;
};

// Adds the subcommand to `cli`; when it was given (`command->parsed()`), run RunBoard(options).
CLI::App* AddBoardCommand(CLI::App& cli, BoardOptions& options);
// Exit codes as the command's: 0 played, 1 a failure while playing, 2 a malformed scenario; a
// failure prints one line starting with "mergeup: board:".
int RunBoard(const BoardOptions& options);

}  // namespace app
