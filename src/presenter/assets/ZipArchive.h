#pragma once
// Bundles are zip archives; these read and write whole archives held in memory.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Master::ZipArchive {

// (file name inside the archive, its bytes), in archive order.
using Entries = std::vector<std::pair<std::string, std::string>>;

// Nothing when the bytes are not a readable archive; `error` then says why.
std::optional<Entries> Read(std::string_view archive, std::string& error);
std::string Write(const Entries& entries);

}  // namespace Master::ZipArchive
