#pragma once
// Shortcuts from the board to the frame it runs on: its systems, pools and the behaviour its
// routines run on.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/Routine.h"
#include "frame/event_sys/EventSys.h"
#include "frame/pool_sys/PoolConfig.h"
#include "frame/pool_sys/PoolSys.h"
#include "frame/sys_manager/GameSys.h"
#include "frame/view_sys/ViewSys.h"

namespace RUVU::frame {

std::shared_ptr<KXBASE::PoolSys> Pools();
std::shared_ptr<KXBASE::EventSys> Events();
std::shared_ptr<KXBASE::ViewSys> Views();
std::shared_ptr<KXBASE::GameSys> Game();

// The pool of that name, created on first use.
template <class T>
std::shared_ptr<T> Pool(std::string_view name) {
    return Pools()->CreatPool<T>(name);
}

// Runs the routine on the frame's behaviour; it ends with the frame.
int Start(engine::Routine routine);
// Calls `callback` after `seconds` of game time.
void After(float seconds, std::function<void()> callback);

}  // namespace RUVU::frame
