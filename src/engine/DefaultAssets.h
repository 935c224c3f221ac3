#pragma once
#include <filesystem>

namespace engine {

// The assets folder the build was made with (the source tree's assets/).
std::filesystem::path DefaultAssetsDir();

}  // namespace engine
