/*
 * Turns a registry key into the text SysManager puts in its log lines while loading systems.
 */
#include "frame/sys_manager/SysEnum.h"

namespace KXBASE {

std::string_view ToString(SysEnum key) {
    switch (key) {
        case SysEnum::AudioSys: return "AudioSys";
        case SysEnum::EventSys: return "EventSys";
        case SysEnum::UISys: return "UISys";
        case SysEnum::GameSaveSys: return "GameSaveSys";
        case SysEnum::GameSys: return "GameSys";
        case SysEnum::PoolSys: return "PoolSys";
        case SysEnum::ExcelSys: return "ExcelSys";
        case SysEnum::InputSys: return "InputSys";
        case SysEnum::NetSys: return "NetSys";
        case SysEnum::AssetsBundleSys: return "AssetsBundleSys";
        case SysEnum::ViewSys: return "ViewSys";
    }
    // Reached for a value outside the enumerators, such as a cast integer; without it the function
    // would end without a result.
    return "Unknown";
}

}  // namespace KXBASE
