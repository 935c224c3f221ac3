#pragma once
// A long-lived service that owns one area of player state; the player runtime creates it once,
// initialises it by priority and drives it for the whole run.
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "presenter/util/Util.h"

namespace Master {

class SPresenter {
public:
    virtual ~SPresenter() = default;

    // Higher first: the runtime initialises presenters in descending priority.
    virtual int Priority() { return 0; }
    virtual void Update(float /*dt*/) {}
    virtual void OnSecondTick() {}
    virtual std::string logTag() const { return "Presenter"; }
    virtual void OnAwake() {}
    virtual void OnInit() = 0;
    virtual void OnNewDay() {}
    virtual void OnOfflineTimeTick(int64_t /*offlineTime*/) {}
    virtual void OnEnter() {}
    virtual void OnEnterMainScene() {}

    template <class... Values>
    std::string ToLogMessage(const Values&... value) const {
        return Util::ToLogMessage(logTag(), value...);
    }
    // Written whether or not debug logging is on.
    template <class... Values>
    void LogDebug(const Values&... value) const {
        engine::log::Write(engine::log::Level::Debug, ToLogMessage(value...));
    }
};

}  // namespace Master
