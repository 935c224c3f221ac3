// Any stored text as the board's option record (Base64 of JSON), decoded the way the option store
// does: a record, or a refusal the store turns into defaults.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Json.h"
#include "game/board/GameData.h"
#include "presenter/util/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = Master::Base64::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!text) return 0;
    try {
        (void)engine::ParseJson(*text).get<RUVU::GameData>().Problem();
    } catch (const nlohmann::json::exception&) {
    }
    return 0;
}
