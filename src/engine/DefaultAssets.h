#pragma once
#include <filesystem>

namespace engine {

// The game's assets: <folder of the binary>/../share/mergeup when it exists (an installed tree),
// else the folder the build was made with (the source tree's assets/).
std::filesystem::path DefaultAssetsDir();

}  // namespace engine
