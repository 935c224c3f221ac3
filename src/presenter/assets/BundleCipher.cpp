/*
 * Encrypts and decrypts a bundle with AES-256-GCM under a key derived from a text. A sealed bundle
 * is the magic, the nonce, the encrypted body and the tag, in that order, and Seal and Open must
 * agree on this layout. Open returns nothing for data that does not fit or does not verify, while
 * a failure to set up the cipher throws in both.
 */
#include "presenter/assets/BundleCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace Master::BundleCipher {
namespace {

// Twelve bytes is the nonce length OpenSSL assumes for GCM, so NewContext does not have to set
// one.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

using Key = std::array<unsigned char, SHA256_DIGEST_LENGTH>;
using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// SHA-256 turns a text of any length into the 32 bytes that AES-256 needs.
Key DeriveKey(std::string_view keyText) {
    Key key{};
    SHA256(reinterpret_cast<const unsigned char*>(keyText.data()), keyText.size(), key.data());
    return key;
}

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

Context NewContext(bool encrypt, const Key& key, const unsigned char* nonce) {
    Context ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw std::runtime_error("bundle cipher: out of memory");
    int ok = encrypt ? EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce)
                     : EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce);
    if (ok != 1) throw std::runtime_error("bundle cipher: AES-256-GCM unavailable");
    return ctx;
}

}  // namespace

std::string Seal(std::string_view plain, std::string_view keyText) {
    std::string out(kMagic);
    // GCM does not pad, so the body is as long as the plain text and the full size is known before
    // encrypting.
    out.resize(kMagic.size() + kNonceSize + plain.size() + kTagSize);
    unsigned char* nonce = Bytes(out) + kMagic.size();
    // Each seal draws a new nonce, because GCM loses its protection when one repeats under the
    // same key. Sealing the same text twice therefore gives different bytes.
    if (RAND_bytes(nonce, kNonceSize) != 1) throw std::runtime_error("bundle cipher: no random nonce");
    Context ctx = NewContext(true, DeriveKey(keyText), nonce);
    int len = 0;
    unsigned char* body = nonce + kNonceSize;
    // A null output passes the magic as additional data: it is not encrypted, but the tag covers
    // it. This has to come before the body, and the tag can be fetched only after the final call.
    bool ok = EVP_EncryptUpdate(ctx.get(), nullptr, &len, Bytes(kMagic), static_cast<int>(kMagic.size())) == 1 &&
              EVP_EncryptUpdate(ctx.get(), body, &len, Bytes(plain), static_cast<int>(plain.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx.get(), body + len, &len) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, body + plain.size()) == 1;
    if (!ok) throw std::runtime_error("bundle cipher: encryption failed");
    return out;
}

std::optional<std::string> Open(std::string_view sealed, std::string_view keyText) {
    constexpr std::size_t kOverhead = kMagic.size() + kNonceSize + kTagSize;
    // The length test comes first, since the subtraction for bodySize would wrap around on shorter
    // input.
    if (sealed.size() < kOverhead || sealed.substr(0, kMagic.size()) != kMagic) return std::nullopt;
    const unsigned char* nonce = Bytes(sealed) + kMagic.size();
    const unsigned char* body = nonce + kNonceSize;
    const int bodySize = static_cast<int>(sealed.size() - kOverhead);
    // A copy, because OpenSSL takes the tag through a non-const pointer.
    std::string tag(sealed.substr(sealed.size() - kTagSize));
    std::string plain(static_cast<std::size_t>(bodySize), '\0');
    Context ctx = NewContext(false, DeriveKey(keyText), nonce);
    int len = 0;
    // The steps mirror Seal, except that the tag is set before the final call, which is where it
    // is verified.
    bool ok = EVP_DecryptUpdate(ctx.get(), nullptr, &len, Bytes(kMagic), static_cast<int>(kMagic.size())) == 1 &&
              EVP_DecryptUpdate(ctx.get(), Bytes(plain), &len, body, bodySize) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, Bytes(tag)) == 1 &&
              EVP_DecryptFinal_ex(ctx.get(), Bytes(plain) + len, &len) == 1;
    // The body is already decrypted here but not yet verified, so it is dropped unless the tag
    // matched.
    if (!ok) return std::nullopt;
    return plain;
}

}  // namespace Master::BundleCipher
