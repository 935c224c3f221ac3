#pragma once
// The whole game booted headless for the redeem screens: find the open redeem dialogs and tap their
// children where the player would.
#include <memory>
#include <string>

#include "app/Onboarded.h"
#include "engine/Input.h"
#include "game/board/BoardMgr.h"
#include "game/board/GameMgr.h"
#include "presenter/dialog/SDialogManager.h"
#include "reward/ledger/RewardPresenter.h"
#include "startup_fixture.h"
#include "ui/UI.h"

namespace startup_test {

class RedeemScenario : public StartupTest {
protected:
    void EnterGame() {
        sdkReady = true;
        SecondOfSwitch();
        for (int frame = 0; frame < 600 && !RUVU::GameMgr::Current(); ++frame) t->Frames(1);
        ASSERT_NE(RUVU::GameMgr::Current(), nullptr);
        t->Seconds(1.5);
    }
    // The game entered by a player past the first run, with no dialog open.
    void EnterAsReturningPlayer() {
        ASSERT_NO_FATAL_FAILURE(EnterGame());
        Master::SDialogManager::instance().CloseAllDialog();
        app::MarkRedeemOnboarded();
        t->Seconds(1);
    }
    // Takes the way out of every dialog as it comes (the back key), until a second and a half
    // passes with none open.
    void CloseDialogs() {
        auto& dialogs = Master::SDialogManager::instance();
        for (int frame = 0, calm = 0; frame < 60 * 60 && calm < 90; ++frame) {
            calm = dialogs.hasAnyDialog() ? 0 : calm + 1;
            if (dialogs.hasAnyDialog() && frame % 30 == 0) t->Key("Escape");
            t->Frames(1);
        }
    }
    template <class D>
    static std::shared_ptr<D> Showing() {
        auto dialog = Master::SDialogManager::instance().GetDialog<D>();
        return dialog && dialog->isOpen() ? dialog : nullptr;
    }
    void Tap(const ui::GObject* object, double settle = 1) {
        ASSERT_NE(object, nullptr);
        const ui::Vector2 at = object->LocalToGlobal({object->width() / 2, object->height() / 2});
        t->Tap(at.x, at.y);
        t->Seconds(settle);
    }
    void TapChild(const Master::SDialog& dialog, const std::string& path, double settle = 1) {
        Tap(dialog.contentPane()->GetChildByPath(path).get(), settle);
    }
    // Text typed on the keyboard into the focused input.
    void Type(const std::string& text) {
        engine::InputEvent e;
        e.type = engine::InputEventType::TextInput;
        e.text = text;
        t->app().input().Inject(e);
        t->Frames(2);
    }
    static int64_t Atoms(Reward::RewardItemType type) { return Reward::RewardPresenter::Instance()->GetAtomCount(type); }
};

}  // namespace startup_test
