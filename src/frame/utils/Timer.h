#pragma once
// A seconds counter on a scene object of its own, created on first use.
#include "engine/Routine.h"
#include "frame/sys_manager/GameBase.h"

namespace KXBASE {

class Timer : public GameBase {
public:
    static Timer& Ins();

    void StartTimer();
    void ResetTimer() { time = 0; }
    void _OnDestroy() override;

    int time = 0;

private:
    engine::Routine Count();
    static inline Timer* s_ins = nullptr;
};

}  // namespace KXBASE
