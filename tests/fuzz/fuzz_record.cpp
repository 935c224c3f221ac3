// Any stored text as the board's option record (Base64 of JSON), decoded by the option store's own
// reader: a record, or a refusal the store turns into defaults.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "game/board/GameData.h"
#include "presenter/option/SDataOption.h"
#include "presenter/util/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = Master::Base64::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!text) return 0;
    static const Master::SDataOption<RUVU::GameData> option("fuzz");
    try {
        (void)option.FromJson(*text);
    } catch (const std::exception&) {
    }
    return 0;
}
