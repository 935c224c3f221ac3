#pragma once
// The keys of the system registry.
#include <cstdint>
#include <string_view>

namespace KXBASE {

enum class SysEnum : int32_t {
    AudioSys = 0,
    EventSys = 1,
    UISys = 2,
    GameSaveSys = 3,
    GameSys = 4,
    PoolSys = 5,
    ExcelSys = 6,
    InputSys = 7,
    NetSys = 8,
    AssetsBundleSys = 9,
    ViewSys = 10,
};

// The key's name, as log lines show it.
std::string_view ToString(SysEnum key);

}  // namespace KXBASE
