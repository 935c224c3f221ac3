#include "app/Boot.h"

#include <memory>

#include "app/DesktopKeys.h"
#include "app/DialogOpeners.h"
#include "app/Presenters.h"
#include "app/Scenes.h"
#include "game/views/MainViews.h"
#include "presenter/assets/SAssetsManager.h"
#include "presenter/language/LanguageMgr.h"
#include "presenter/runtime/SPlayer.h"
#include "sdk/bridge/Sdk.h"
#include "tween/Tween.h"
#include "ui/GRoot.h"

namespace app {

void Boot(engine::App& app) {
    // The bundle index belongs to the assets folder of this run.
    Master::SAssetsManager::ResetInstance();
    tween::Package::Install(app);
    auto root = std::make_shared<ui::GRoot>(app.options().designSize);
    root->Install(app);
    // The root outlives every scene object (their teardown may still touch the UI) and goes with the app.
    app.AddQuitHook([root]() mutable {
        root->Uninstall();
        root.reset();
    });
    // The presenter framework sits below the bridge: it learns network time and the device language
    // through these hooks.
    Master::SPlayer::SetNetworkTime({Quarn::Sdk::HadInitNtpTime, Quarn::Sdk::GetCurrentNtpTime});
    Language::LanguageMgr::SetNativeLanguage({Quarn::Sdk::GetSysLanguageCode, Quarn::Sdk::SetAppLanguageCode});
    Master::SAssetsManager::ServeUiPackages();
    RegisterPresenters();
    RegisterDialogOpeners();
    RUVU::RegisterMainViews();
    RegisterScenes(app.scenes());
    InstallDesktopKeys(app);
}

}  // namespace app
