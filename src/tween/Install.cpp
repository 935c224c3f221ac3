#include "engine/App.h"
#include "engine/Time.h"
#include "tween/Tween.h"

namespace tween {

// Kept apart from the package so programs that step it by hand need no app.
void Package::Install(engine::App& app) {
    app.AddUpdateHook([&app] {
        Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        if (ActiveCount() > 0) app.RequestFrame();  // a running tween moves something every frame
    });
}

}  // namespace tween
