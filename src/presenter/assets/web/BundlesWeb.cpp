// The page build reads its assets as loose files: bundle archives and their encryption (libzip,
// OpenSSL) are left out, and a bundle asked for is refused with one line saying so.
#include "engine/Log.h"
#include "presenter/assets/BundleCipher.h"
#include "presenter/assets/ZipArchive.h"

namespace Master {
namespace {
constexpr const char* kNoBundles = "asset bundles are not read in the browser build";

void TellOnce() {
    static bool told = false;
    if (!told) engine::log::Error(kNoBundles);
    told = true;
}
}  // namespace

std::optional<ZipArchive::Entries> ZipArchive::Read(std::string_view, std::string& error) {
    TellOnce();
    error = kNoBundles;
    return std::nullopt;
}

std::optional<std::string> BundleCipher::Open(std::string_view, std::string_view) {
    TellOnce();
    return std::nullopt;
}

}  // namespace Master
