#pragma once
// Opening the preference database: its folder must be usable, an unusable file is moved aside,
// and every stored value is read into memory.
#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/PrefsSql.h"

namespace engine::prefs {

using Values = std::unordered_map<std::string, std::string>;

// Returns the open connection and fills `values` with the stored rows. Throws std::runtime_error
// naming the folder when it cannot be created or written.
Db OpenStore(const std::filesystem::path& file, Values& values);

}  // namespace engine::prefs
