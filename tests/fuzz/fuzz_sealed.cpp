// Any bytes as a sealed payload: only the sealer's own output opens, so fuzzed bytes never do.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "presenter/assets/BundleCipher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (Master::BundleCipher::Open(bytes, "Vq3ZtR8mWc5KyN2b")) std::abort();
    return 0;
}
