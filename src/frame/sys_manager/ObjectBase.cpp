#include "frame/sys_manager/ObjectBase.h"

#include "engine/App.h"
#include "frame/sys_manager/SysManager.h"

namespace KXBASE {

void ObjectBase::DestoryObj(engine::GameObject& obj) { engine::App::Current().scenes().Destroy(obj); }

engine::GameObject* ObjectBase::InstantiateGO(const engine::GameObject& original) {
    return engine::App::Current().scenes().Instantiate(original);
}

void ObjectBase::_Update() { SysManager::UpdateSys(); }

// The frame ends with the app: the registry starts from nothing in the next one.
void ObjectBase::_OnDestroy() { SysManager::Clear(); }

}  // namespace KXBASE
