#pragma once
// Opening the preference database: a damaged file is moved aside and its readable rows go into a
// fresh one, a busy one is waited for, and every stored value is read into memory.
#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/PrefsSql.h"

namespace engine::prefs {

using Values = std::unordered_map<std::string, std::string>;

// Returns the open connection and fills `values` with the stored rows. Throws std::runtime_error
// naming the file when it cannot be opened or written (read-only, I/O error, busy for too long).
// A scratch store is never synced to the disk.
Db OpenStore(const std::filesystem::path& file, Values& values, bool scratch);

}  // namespace engine::prefs
