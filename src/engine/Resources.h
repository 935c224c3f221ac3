#pragma once
// Built-in resources: files under the assets folder, addressed by a path without extension
// ("jsonmeta/language_config") as the game names them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    static void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    static const std::filesystem::path& root() { return root_; }
    // The file for `name`: exact, or with the first of .json, .txt, .bytes that exists.
    static std::optional<std::filesystem::path> Find(std::string_view name);
    static std::optional<std::string> LoadText(std::string_view name);

private:
    static inline std::filesystem::path root_;
};

}  // namespace engine
