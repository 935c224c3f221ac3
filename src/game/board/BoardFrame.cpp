/*
 * Looks up the frame's systems through SysManager on each call and runs routines on its
 * ObjectBase, with After built on Start.
 */
#include "game/board/BoardFrame.h"

#include "frame/sys_manager/ObjectBase.h"
#include "frame/sys_manager/SysManager.h"
#include "frame/utils/GameUtlis.h"

namespace RUVU::frame {

using KXBASE::SysEnum;
using KXBASE::SysManager;

std::shared_ptr<KXBASE::PoolSys> Pools() { return SysManager::GetSys<KXBASE::PoolSys>(SysEnum::PoolSys); }
std::shared_ptr<KXBASE::EventSys> Events() { return SysManager::GetSys<KXBASE::EventSys>(SysEnum::EventSys); }
std::shared_ptr<KXBASE::ViewSys> Views() { return SysManager::GetSys<KXBASE::ViewSys>(SysEnum::ViewSys); }
std::shared_ptr<KXBASE::GameSys> Game() { return SysManager::GetSys<KXBASE::GameSys>(SysEnum::GameSys); }

// Without an ObjectBase the routine is not started and 0 is returned, so a callback given to After
// would not run.
int Start(engine::Routine routine) {
    KXBASE::ObjectBase* base = SysManager::ObjectBase();
    return base ? base->StartCortinue(std::move(routine)) : 0;
}

void After(float seconds, std::function<void()> callback) {
    Start(KXBASE::GameUtlis::Wait(seconds, std::move(callback)));
}

}  // namespace RUVU::frame
