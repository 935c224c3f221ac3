// Any stored text as the game clock's record: its times, or the defaults.
#include <cstddef>
#include <cstdint>
#include <string>

#include "presenter/clock/SDateManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)Master::SDateManager::GameTimeData::FromStoreText(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
