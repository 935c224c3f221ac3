#pragma once
// The `mergeup` command: parses the options and runs the game in a window or headless.

namespace app {

// Exit codes: 0 success, 1 a failure while running, 2 bad input (options, files, scripts).
int Main(int argc, char** argv);

}  // namespace app
