#pragma once
// One object for each run of the app. On the phone a run is a process; tests restart the app inside
// one process, and the restarted run must begin with none of the last run's state, as a new process would.
#include <cstdint>
#include <memory>

#include "engine/App.h"

namespace Master {

template <class T>
class RunInstance {
public:
    // The object of the running app, made when this run first asks for it.
    T& Get() {
        const uint64_t run = CurrentRun();
        if (!object_ || run != run_) {
            object_.reset();
            run_ = run;
            object_ = std::make_unique<T>();
        }
        return *object_;
    }
    uint64_t run() const { return run_; }

    static uint64_t CurrentRun() { return engine::App::HasCurrent() ? engine::App::Current().runSerial() : 0; }

private:
    std::unique_ptr<T> object_;
    uint64_t run_ = 0;
};

}  // namespace Master
