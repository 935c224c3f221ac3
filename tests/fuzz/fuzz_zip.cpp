// Any bytes as a bundle archive: refused with a reason or read, never more than the size caps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "presenter/assets/ZipArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto entries = Master::ZipArchive::Read(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!entries && error.empty()) std::abort();
    return 0;
}
