#include "frame/sys_manager/SysManager.h"

#include "engine/App.h"
#include "frame/sys_manager/ObjectBase.h"

namespace KXBASE {

void SysManager::InitSys() {
    if (s_sysGame) return;
    FrameLog("初始化系统！");
    auto& scenes = engine::App::Current().scenes();
    engine::GameObject& frame = scenes.CreateGameObject("KXFramwork");
    scenes.DontDestroyOnLoad(frame);
    s_sysGame = &frame;
    s_objectBase = &frame.AddComponent<KXBASE::ObjectBase>();
}

// By index against the current length: a system may load another one while it ticks.
void SysManager::UpdateSys() {
    for (std::size_t i = 0; i < s_sys.size(); ++i) {
        auto system = s_sys[i].second;
        system->_UpdateSys();
    }
}

void SysManager::Clear() {
    s_sysGame = nullptr;
    s_objectBase = nullptr;
    // Newest first, so a system can still reach the ones loaded before it while it goes.
    while (!s_sys.empty()) {
        auto system = std::move(s_sys.back().second);
        s_sys.pop_back();
    }
}

std::shared_ptr<ISys> SysManager::Find(SysEnum key) {
    for (auto& [k, system] : s_sys)
        if (k == key) return system;
    return nullptr;
}

}  // namespace KXBASE
