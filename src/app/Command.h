#pragma once
// The `mergeup` command: parses the options and runs the game in a window or headless.
#include "app/BuildInfo.h"

namespace app {

// Exit codes: 0 success, 1 a failure while running, 2 bad input (options, files, scripts).
int Main(int argc, char** argv, const BuildInfo& build);

}  // namespace app
