#pragma once
// The registry of frame systems: each created once, kept under its key, ticked once per frame in
// the order it was loaded.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Scene.h"
#include "frame/sys_manager/FrameLog.h"
#include "frame/sys_manager/ISys.h"
#include "frame/sys_manager/SysEnum.h"

namespace KXBASE {

class ObjectBase;

class SysManager {
public:
    using Registry = std::vector<std::pair<SysEnum, std::shared_ptr<ISys>>>;

    // Creates the frame's scene object "KXFramwork" with its ObjectBase, once.
    static void InitSys();

    // A key already loaded keeps its first system; the new one is dropped without initialising.
    template <class T>
    static void LoadSys(SysEnum key) {
        auto system = std::make_shared<T>();
        if (Find(key)) {
            FrameLog("已經加載" + std::string(ToString(key)) + "系統");
            return;
        }
        FrameLog("加載" + std::string(ToString(key)) + "系統");
        // Initialised before it is registered: a system cannot find itself during _InitSys.
        system->_InitSys();
        s_sys.emplace_back(key, std::move(system));
    }

    // The system under `key`; for a key never loaded, a fresh system that nobody else sees.
    template <class T>
    static std::shared_ptr<T> GetSys(SysEnum key) {
        auto system = Find(key);
        if (!system) return std::make_shared<T>();
        auto typed = std::dynamic_pointer_cast<T>(system);
        if (!typed) throw std::bad_cast();
        return typed;
    }

    static void UpdateSys();

    static const Registry& Sys() { return s_sys; }
    static engine::GameObject* SysGame() { return s_sysGame; }
    static KXBASE::ObjectBase* ObjectBase() { return s_objectBase; }

    // Forgets the frame and drops every system (the frame's scene object is gone).
    static void Clear();

private:
    static std::shared_ptr<ISys> Find(SysEnum key);

    static inline Registry s_sys;
    static inline engine::GameObject* s_sysGame = nullptr;
    static inline KXBASE::ObjectBase* s_objectBase = nullptr;
};

}  // namespace KXBASE
