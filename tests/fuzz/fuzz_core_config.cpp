// Any text as the numeric configuration, read as the game reads a built-in copy and a remote one: a
// record, or an exception the presenter falls back on.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "sdk/ab/GameCoreConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)Quarn::GameCoreConfig::Read(text);
    } catch (const std::exception&) {
    }
    return 0;
}
