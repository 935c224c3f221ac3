/*
 * Lets a test open the multiple-reward dialog on chosen data, tap it like a player and read what
 * it paid. SetUp builds the UI and the presenters; Open then shows the dialog, finds its strip and
 * hooks the strip's finish callback. That hook sets spinFinished, which RunUntilSpinFinished polls
 * while it runs frames, and CentredCell reads where the strip stopped. Balances, free uses and the
 * number of videos asked for show the outcome. Open has to come before the helpers that use dialog
 * or strip, which are null until then.
 */
#pragma once
// A headless app with the UI root, the tweening package, the ledger and the advertising presenter
// on the simulated host (whose videos reward at once), and the shipped "MultipleReward" package.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "presenter/dialog/SDialogManager.h"
#include "presenter/runtime/SPlayer.h"
#include "reward/ledger/RewardPresenter.h"
#include "reward/multiple/MultipleRewardDialog.h"
#include "sdk/ad/AdSdkPresenter.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/DefaultProxy.h"
#include "support/TestApp.h"
#include "tween/Tween.h"
#include "ui/UI.h"

namespace multiple_test {

using RUVU::LucyAwardType;
using RUVU::MultipleListNode;
using RUVU::MultipleRewardData;
using RUVU::MultipleRewardDialog;
using Quarn::SdkIdentify;

// Counts each request for a reward video and passes it on unchanged, so the callbacks still run as
// on the plain host.
class CountingHost : public Quarn::DefaultProxy {
public:
    // The count lives in the fixture, because the host itself is moved into Mgr and a test keeps
    // no pointer to it.
    explicit CountingHost(int& videos) : _videos(videos) {}
    void Load2ShowRewardAd(int position, const Quarn::AdEvent* event, Action callback, Action fail) override {
        ++_videos;
        DefaultProxy::Load2ShowRewardAd(position, event, std::move(callback), std::move(fail));
    }

private:
    int& _videos;
};

class MultipleRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tweens and UI packages are held in static state shared by the tests of a process, so
        // leftovers are cleared before the new root is made.
        tween::Package::KillAll();
        ui::UIPackage::RemoveAllPackages();
        ui::UIPackage::SetRoot(std::filesystem::path(MERGEUP_SOURCE_DIR) / "assets/fairygui");
        root = std::make_shared<ui::GRoot>();
        root->Install(app.app());
        tween::Package::Install(app.app());
        // Both classes must be registered before CheckInit, which creates the presenters that
        // Atoms and FreeUses later look up.
        Master::SPlayer::RegisterPresenterClass<Reward::RewardPresenter>();
        Master::SPlayer::RegisterPresenterClass<Quarn::AdSdkPresenter>();
        Master::SPlayer::instance().CheckInit();
        // The advertising presenter starts the desktop host; this one counts what it is asked.
        Quarn::Mgr::Instance().Start(std::make_unique<CountingHost>(videos));
        app.Frames(1);
    }
    void TearDown() override {
        // Dialogs go first, while the root they are shown in still exists; packages go last, when
        // no tween or object uses them.
        Master::SDialogManager::instance().Clear();
        root->Uninstall();
        root.reset();
        tween::Package::KillAll();
        ui::UIPackage::RemoveAllPackages();
    }

    // Counted from 0, index 2 is the entry 5, while multiple is 3, which is not in the list. The
    // two therefore lead to different payouts, for instance 50 or 30 for an amount of 10.
    static MultipleRewardData Award(LucyAwardType type, double amount, SdkIdentify placement) {
        MultipleRewardData data;
        data.AwardType = type;
        data.amount = amount;
        data.muplelist = {1, 2, 5, 10};
        data.index = 2;
        data.multiple = 3;
        data.sdkIdentify = placement;
        return data;
    }
    // A failed ASSERT leaves only this function, not the calling test, which would go on with a
    // null strip.
    void Open(const MultipleRewardData& data) {
        dialog = MultipleRewardDialog::OpenDialog(data);
        app.Frames(1);
        strip = dynamic_cast<MultipleListNode*>(Child("multipleNode"));
        ASSERT_NE(strip, nullptr);
        // The dialog's own callback is copied before InitCallback replaces it and is called from
        // the new one; without that the dialog would never learn that the spin has ended.
        MultipleListNode::Callback finish = strip->_call;
        strip->InitCallback([this, finish] {
            spinFinished = true;
            finish();
        });
    }
    ui::GObject* Child(const std::string& name) const {
        return dialog->contentPane()->asCom()->GetChild(name).get();
    }
    // Taps the middle of a child of the dialog, as the player would.
    void TapChild(const std::string& name) {
        ui::GObject* child = Child(name);
        // Taps are given in screen coordinates, so the middle of the child, (50, 20) for a size of
        // 100 × 40, is converted first.
        ui::Vector2 at = child->LocalToGlobal({child->width() / 2, child->height() / 2});
        app.Tap(at.x, at.y);
    }
    // Frames until the strip has stopped; false when it never does.
    bool RunUntilSpinFinished() {
        // The bound of 1200 frames, 20 seconds at 60 a second, turns a strip that never stops into
        // a failed test, not an endless loop.
        for (int frame = 0; frame < 60 * 20 && !spinFinished; ++frame) app.Frames(1);
        return spinFinished;
    }
    // The label of the cell that ended in the middle of the strip.
    std::string CentredCell() const {
        ui::GComponent* container = strip->container();
        std::string best;
        float bestDistance = 1e9f;
        for (const MultipleListNode::Items& item : strip->itemList()) {
            // A cell's x is relative to the container, which itself moves. With the container at
            // -300 and 400 wide, a cell at 450 that is 100 wide has its centre at 200, exactly the
            // middle. On a tie the earlier cell wins, and an empty strip gives an empty text.
            const float centre = container->x() + item.node->x() + item.node->width() / 2;
            const float distance = std::abs(centre - container->width() / 2);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = item.node->text();
            }
        }
        return best;
    }
    static int64_t Atoms(Reward::RewardItemType type) { return Reward::RewardPresenter::Instance()->GetAtomCount(type); }
    static int FreeUses(SdkIdentify placement) {
        return Quarn::AdSdkPresenter::Instance()->GetDailyCount(placement, Quarn::UsedType::FREE);
    }

    testing_support::TestApp app;
    std::shared_ptr<ui::GRoot> root;
    std::shared_ptr<MultipleRewardDialog> dialog;
    MultipleListNode* strip = nullptr;
    // Set by the hook from Open and not cleared again, so it tells of the first spin only.
    bool spinFinished = false;
    int videos = 0;
};

}  // namespace multiple_test
