// Any text as a scripted run: steps or one ScriptError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        app::ParseScript(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const app::ScriptError&) {
    }
    return 0;
}
