#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Boot.h"
#include "app/startup/EvaluateDialog.h"
#include "app/startup/StartupDialogs.h"
#include "presenter/dialog/SDialogManager.h"
#include "presenter/runtime/SPlayer.h"
#include "facade/QuarnSDK.h"
#include "sdk/share/EvaluatePresenter.h"
#include "support/TestApp.h"

namespace {

// A star button's centre in design coordinates, the dialog being centred on the root.
float StarX(int star) { return 240.f + 148.f * static_cast<float>(star - 1); }
constexpr float kStarY = 1060;

class EvaluateDialogTest : public ::testing::Test {
protected:
    EvaluateDialogTest() {
        testing_support::TestAppOptions options;
        options.boot = app::Boot;
        t = std::make_unique<testing_support::TestApp>(options);
        Master::SPlayer::instance().CheckInit();
        app::RegisterStartupDialogs();
        t->Frames(1);
        Quarn::QuarnSDK::OpenEvaluate();
        t->Seconds(1);
    }
    ~EvaluateDialogTest() override { Master::SDialogManager::instance().Clear(); }

    std::shared_ptr<app::EvaluateDialog> Dialog() const {
        return Master::SDialogManager::instance().GetDialog<app::EvaluateDialog>();
    }

    std::unique_ptr<testing_support::TestApp> t;
};

TEST_F(EvaluateDialogTest, OnlyTheFirstStarCountsAndThePromptIsNeverOfferedAgain) {
    ASSERT_TRUE(Dialog());
    ASSERT_EQ(Quarn::EvaluatePresenter::Instance()->AllowShowEvaluate(), Quarn::ResultCode::Ok);
    t->Tap(StarX(3), kStarY);
    t->Seconds(1);
    t->Tap(StarX(5), kStarY);
    EXPECT_EQ(Dialog()->starCount(), 3);
    EXPECT_EQ(Dialog()->ratingType(), 1);
    EXPECT_EQ(Dialog()->contentPane()->GetController("state")->selectedPage(), "feedback");
    EXPECT_EQ(Quarn::EvaluatePresenter::Instance()->AllowShowEvaluate(), Quarn::ResultCode::Error);
}

TEST_F(EvaluateDialogTest, FiveStarsLightEveryStarAndOfferTheStorePage) {
    t->Tap(StarX(5), kStarY);
    t->Seconds(1);
    ui::GComponent* stars = Dialog()->contentPane()->GetChild("star_node")->asCom();
    for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(stars->GetChild("star_" + std::to_string(i))->alpha(), 1) << i;
    EXPECT_EQ(Dialog()->contentPane()->GetController("state")->selectedPage(), "evaluate");
    EXPECT_TRUE(stars->GetChild("m_btnMak")->visible());
    EXPECT_FALSE(stars->GetChild("m_head")->visible());
}

}  // namespace
