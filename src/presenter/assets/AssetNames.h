#pragma once
// The naming rules of bundles and of the files inside them, shared by the game and the packer.
#include <string>
#include <string_view>

namespace Master {

// Names that come from the bundle index or from callers address files under one folder; a name
// that could leave it ("..", an absolute path) is refused before any file is touched.
bool IsInsideFolder(std::string_view name);

// Tag 1: a name ending in "_ept_fui_bundle", "_ept_bundle" or "_ept"; an "_ept" inside the name does not count.
bool IsEncryptedBundleName(std::string_view bundleName);

// Inside an encrypted UI bundle a file named after its package carries "_ept" right after the
// package name (Common_fui.bytes -> Common_ept_fui.bytes); other files keep their names.
std::string EncryptedPackageFileName(std::string_view package, std::string_view path);

// Every "_ept" removed: the plain name of a file or package of an encrypted UI bundle.
std::string WithoutEpt(std::string name);

}  // namespace Master
