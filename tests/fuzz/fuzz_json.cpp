// Any text through the outside-JSON parser: refused or parsed, and a parsed value formats.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto value = engine::ParseJsonOrDiscarded(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!value.is_discarded()) (void)value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return 0;
}
