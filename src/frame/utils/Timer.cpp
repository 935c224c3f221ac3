/*
 * Counts whole seconds in an endless routine on a behaviour that Ins creates when there is none.
 */
#include "frame/utils/Timer.h"

#include "engine/App.h"

namespace KXBASE {

Timer& Timer::Ins() {
    if (!s_ins) s_ins = &engine::App::Current().scenes().CreateGameObject("Timer").AddComponent<Timer>();
    return *s_ins;
}

void Timer::StartTimer() { StartCoroutine(Count()); }

engine::Routine Timer::Count() {
    time = 0;
    while (true) {
        co_await engine::WaitForSeconds{1};
        ++time;
    }
}

void Timer::_OnDestroy() {
    // Without this, Ins would hand out a destroyed object.
    if (s_ins == this) s_ins = nullptr;
}

}  // namespace KXBASE
