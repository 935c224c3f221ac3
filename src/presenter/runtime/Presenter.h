#pragma once
// The base of every concrete presenter: Presenter<T>::Instance() reaches the run's one T, creating it
// on first use if start-up has not yet.
#include <cstdint>

#include "presenter/runtime/RunInstance.h"
#include "presenter/runtime/SPlayer.h"
#include "presenter/runtime/SPresenter.h"

namespace Master {

template <class T>
class Presenter : public SPresenter {
public:
    // nullptr only when creating the presenter failed (logged).
    static T* Instance() {
        const uint64_t run = RunInstance<SPlayer>::CurrentRun();
        if (!_instance || _instanceRun != run) {
            _instance = SPlayer::GetPresenter<T>();
            _instanceRun = run;
        }
        return _instance;
    }

private:
    static inline T* _instance = nullptr;
    static inline uint64_t _instanceRun = 0;
};

}  // namespace Master
