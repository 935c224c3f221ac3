#include "frame/sys_manager/GameSaveSys.h"

namespace KXBASE {

// The preference store's folder is the player's data folder.
std::filesystem::path GameSaveSys::m_Path() {
    return engine::App::Current().prefs().file().parent_path() / "JsonTest.json";
}

}  // namespace KXBASE
