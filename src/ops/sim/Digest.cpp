/*
 * Computes SHA-256 digests as lowercase hex, for a byte string or for a whole folder. A folder's
 * digest covers the sorted relative names, sizes and contents of its regular files, so renaming,
 * moving or editing one changes it.
 */
#include "ops/sim/Digest.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace ops {
namespace {

namespace fs = std::filesystem;

class Hasher {
public:
    Hasher() : context_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
        if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr) != 1)
            throw std::runtime_error("SHA-256 is not available");
    }
    void Add(std::string_view bytes) { EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()); }
    // Finalises the context, so a Hasher gives one digest and takes no more bytes afterwards.
    std::string Hex() {
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned int size = 0;
        EVP_DigestFinal_ex(context_.get(), digest.data(), &size);
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string hex;
        for (unsigned int i = 0; i < size; ++i) {
            // High half first: byte 0xa7 gives 10 and 7, written "a7".
            hex += kDigits[digest[i] >> 4];
            hex += kDigits[digest[i] & 15];
        }
        return hex;
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_;
};

std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The input stream is tested, not `text`: inserting an empty file sets the fail bit on `text`,
    // yet an empty file is valid and yields an empty string.
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return text.str();
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    Hasher hasher;
    hasher.Add(bytes);
    return hasher.Hex();
}

// `left_out` is compared as a path relative to `folder`. Linked directories are followed, so their
// files count too.
std::string FolderSha256(const fs::path& folder, const fs::path& left_out) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink))
        if (const fs::path relative = entry.path().lexically_relative(folder); entry.is_regular_file() && relative != left_out)
            files.push_back(relative.generic_string());
    // Directory iteration has no fixed order, so without sorting equal folders could give
    // different digests.
    std::sort(files.begin(), files.end());
    Hasher hasher;
    for (const std::string& file : files) {
        const std::string content = Content(folder / file);
        // Lengths keep a name from running into the content before it.
        hasher.Add(file + '\0' + std::to_string(content.size()) + '\0');
        hasher.Add(content);
    }
    return hasher.Hex();
}

}  // namespace ops
