#pragma once
// Keyboard play on desktop: 1 to 5 aim at a column, Space shoots, Escape is the phone's back key.
#include "engine/App.h"

namespace app {

void InstallDesktopKeys(engine::App& app);

}  // namespace app
