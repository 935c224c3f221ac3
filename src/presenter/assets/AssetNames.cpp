/*
 * Checks and rewrites bundle and file names purely as text, without looking at the disk.
 */
#include "presenter/assets/AssetNames.h"

#include <filesystem>

namespace Master {

bool IsInsideFolder(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    std::filesystem::path path(name);
    if (path.has_root_path()) return false;
    // Compares whole path parts, so "a..b" passes, while "a/../b" is refused even though it would
    // end up inside the folder.
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    // A backslash separates folders on other platforms, so "..\\x" must not slip through either.
    return name.find("..\\") == std::string_view::npos && name.find("\\..") == std::string_view::npos;
}

bool IsEncryptedBundleName(std::string_view bundleName) {
    return bundleName.ends_with("_ept_fui_bundle") || bundleName.ends_with("_ept_bundle") || bundleName.ends_with("_ept");
}

std::string EncryptedPackageFileName(std::string_view package, std::string_view path) {
    std::filesystem::path file(path);
    std::string name = file.filename().string();
    // Only the file name is compared, and the folder is put back afterwards: for package Common,
    // "ui/Common_fui.bytes" becomes "ui/Common_ept_fui.bytes".
    if (!name.starts_with(package)) return std::string(path);
    name.insert(package.size(), "_ept");
    return (file.parent_path() / name).generic_string();
}

std::string WithoutEpt(std::string name) {
    // The search resumes at the place of the erased text, where the rest has moved up, so
    // "a_ept_ept" ends as "a".
    for (auto at = name.find("_ept"); at != std::string::npos; at = name.find("_ept", at)) name.erase(at, 4);
    return name;
}

}  // namespace Master
