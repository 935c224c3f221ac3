// Any text as the numeric configuration: a record, or a json exception the presenter falls back on.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "presenter/assets/SJsonMeta.h"
#include "sdk/ab/GameCoreConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)Master::SJsonMeta::LoadData<Quarn::GameCoreConfig>(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const nlohmann::json::exception&) {
    }
    return 0;
}
