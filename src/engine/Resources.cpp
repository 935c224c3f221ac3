/*
 * Finds resource files by name under one shared root and reads them whole; LoadText resolves its
 * name through Find, so both accept the same names.
 */
#include "engine/Resources.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::filesystem::path> Resources::Find(std::string_view name) {
    std::filesystem::path base = root_ / std::filesystem::path(name);
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (const char* ext : {".json", ".txt", ".bytes"}) {
        auto candidate = base;
        // Appends instead of replacing an extension, so "a.b" is tried as "a.b.json".
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    auto file = Find(name);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
