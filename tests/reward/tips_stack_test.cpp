// Tips rise from the middle of the screen; a burst keeps two of them moving and stacks them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "presenter/dialog/STopUILayer.h"
#include "presenter/runtime/SPlayer.h"
#include "reward/tips/BigTips.h"
#include "support/TestApp.h"
#include "tween/Tween.h"
#include "ui/UI.h"

namespace {

using Reward::BigTips;

// Gives each test its own root and app, but packages, tweens and the top layer are reached through
// static calls, so both SetUp and TearDown clear packages and TearDown also stops the tweens.
class TipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::UIPackage::RemoveAllPackages();
        ui::UIPackage::SetRoot(std::filesystem::path(MERGEUP_SOURCE_DIR) / "assets/fairygui");
        root = std::make_shared<ui::GRoot>();
        root->Install(app.app());
        tween::Package::Install(app.app());
        Master::SPlayer::instance().CheckInit();
        app.Frames(1);
    }
    void TearDown() override {
        root->Uninstall();
        root.reset();
        tween::Package::KillAll();
        ui::UIPackage::RemoveAllPackages();
    }
    // The tips on the top layer that are still there, oldest first.
    static std::vector<ui::GObject*> Tips() {
        // The pointers are borrowed from the layer's children, so they are good only until the
        // next frame or call that may remove a tip. Disposed children are skipped because they can
        // still be in the list.
        std::vector<ui::GObject*> tips;
        for (const ui::GObjectPtr& child : Master::STopUILayer::instance().children())
            if (child->name() == "新通用提示" && !child->isDisposed()) tips.push_back(child.get());
        return tips;
    }
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (ui::GObject* tip : Tips()) titles.push_back(tip->text());
        return titles;
    }

    testing_support::TestApp app;
    std::shared_ptr<ui::GRoot> root;
};

TEST_F(TipsTest, TheThirdOfABurstRemovesTheSecondAndStacksAboveTheFirst) {
    BigTips::ShowTips("first");
    BigTips::ShowTips("second");
    BigTips::ShowTips("third");
    app.Frames(1);
    // The list counts moving tips only. The third call pushes the second out, so it holds two
    // although three were shown.
    EXPECT_EQ(BigTips::_bigTipsList().size(), 2u);
    app.Seconds(0.2);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"first", "third"}));

    const float height = root->height();
    // About 0.9 seconds in, both tips still count; 0.2 seconds later neither does, though both
    // stay on screen until their fade ends.
    app.Seconds(0.7);
    EXPECT_EQ(BigTips::_bigTipsList().size(), 2u);
    app.Seconds(0.2);
    EXPECT_TRUE(BigTips::_bigTipsList().empty()) << "a tip stops counting after one second";
    app.Seconds(0.5);
    const std::vector<ui::GObject*> tips = Tips();
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_NEAR(tips[0]->y(), height * 0.3f, 0.5f);
    EXPECT_NEAR(tips[1]->y(), height * 0.3f + 20, 0.5f) << "one tip was moving before it";
    EXPECT_NEAR(tips[0]->x(), root->width() / 2, 0.5f);
    app.Seconds(0.3);
    EXPECT_TRUE(Tips().empty()) << "gone after 1.5 s and a 0.2 s fade";
}

// The enum overload falls back to the name of the code when it has no text. After clearing, the
// tips must be gone at once, with no frame run in between.
TEST_F(TipsTest, ACodeWithoutTextShowsItsNameAndClearingRemovesEveryTip) {
    BigTips::ShowTips(Quarn::ResultCode::NotEnoughAbc);
    BigTips::ShowTips("other");
    app.Frames(1);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"NotEnoughAbc", "other"}));
    BigTips::ClearBigTips();
    EXPECT_TRUE(Tips().empty());
}

}  // namespace
