#include "app/Boot.h"

#include <memory>

#include "app/Scenes.h"
#include "tween/Tween.h"
#include "ui/GRoot.h"

namespace app {

void Boot(engine::App& app) {
    tween::Package::Install(app);
    auto root = std::make_shared<ui::GRoot>(app.options().designSize);
    root->Install(app);
    // The root outlives every scene object (their teardown may still touch the UI) and goes with the app.
    app.AddQuitHook([root]() mutable {
        root->Uninstall();
        root.reset();
    });
    RegisterScenes(app.scenes());
}

}  // namespace app
