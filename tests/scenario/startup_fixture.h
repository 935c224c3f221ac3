#pragma once
// The game booted on its loading scene, headless, with the host's SDK readiness in the test's hands.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Boot.h"
#include "app/startup/LoadingSceneUI.h"
#include "presenter/dialog/SDialogManager.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/DefaultProxy.h"
#include "support/TestApp.h"

namespace startup_test {

// The simulated host, except that the SDK is ready only once the test says so.
class LateReadyHost final : public Quarn::DefaultProxy {
public:
    explicit LateReadyHost(bool* ready) : ready_(ready) {}
    bool Is(const std::string& key) override {
        return key == "LoadingReady" ? *ready_ : Quarn::DefaultProxy::Is(key);
    }

private:
    bool* ready_;
};

class StartupTest : public ::testing::Test {
protected:
    StartupTest() { Boot(); }
    ~StartupTest() override { Master::SDialogManager::instance().Clear(); }

    void Boot() {
        testing_support::TestAppOptions options;
        options.boot = app::Boot;
        options.scene = app::kLoadingScene;
        options.dataDir = data.path();
        t = std::make_unique<testing_support::TestApp>(options);
        sdkReady = false;
        Quarn::Mgr::Instance().Start(std::make_unique<LateReadyHost>(&sdkReady));
    }
    // A later start of the game on the same device.
    void Relaunch() {
        t.reset();
        Boot();
    }
    // The loading behaviour, or nullptr once its scene has gone.
    app::LoadingSceneUI* Loading() const {
        engine::GameObject* object = t->app().scenes().Find(app::kLoadingScene);
        return object ? object->GetComponent<app::LoadingSceneUI>() : nullptr;
    }
    // Frames until the loading screen has counted `second` seconds.
    void RunToSecond(int second) {
        for (int frame = 0; frame < 60 * 60 && Loading() && Loading()->timeRunFromStart() < second; ++frame)
            t->Frames(1);
    }
    int SecondOfSwitch() {
        for (int frame = 0; frame < 60 * 60 && Loading() && !Loading()->hasSwitchScene(); ++frame) t->Frames(1);
        return Loading() ? Loading()->timeRunFromStart() : -1;
    }

    testing_support::TempDir data{"startup"};
    std::unique_ptr<testing_support::TestApp> t;
    bool sdkReady = false;
};

}  // namespace startup_test
