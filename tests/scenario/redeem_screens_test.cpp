// The redeem screens as the player sees them.
#include "app/Onboarded.h"
#include "redeem/RedeemDialog.h"
#include "redeem/RedeemGuideDialog.h"
#include "redeem/RedeemInputDialog.h"
#include "redeem/RedeemPresenter.h"
#include "redeem/RedeemShowEntry.h"
#include "redeem_fixture.h"

namespace startup_test {
namespace {

using namespace Redeem;
using Reward::RewardItemType;
using Reward::RewardPresenter;

class RedeemScreens : public RedeemScenario {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EnterGame());
        Master::SDialogManager::instance().CloseAllDialog();
        app::MarkRedeemOnboarded();
        RewardPresenter::Instance()->AddAtom(RewardItemType::Cash, 375000, 0, 0);
        RewardPresenter::Instance()->Add(RewardItemType::Gold, 62500, 0);
        t->Seconds(2);
    }
};

TEST_F(RedeemScreens, TheCatalogueLooksAsDesigned) {
    RedeemDialog::OpenDialog();
    t->Seconds(1.5);
    EXPECT_TRUE(t->MatchesScreenshot("redeem_catalogue"));
}

TEST_F(RedeemScreens, TheAccountInputLooksAsDesigned) {
    RedeemDialog::OpenDialog();
    t->Seconds(1.5);
    RedeemInputDialog::OpenDialog(*RedeemPresenter::Instance()->GetRedeemShowEntry(3), RedeemGameType::LOL);
    t->Seconds(1.5);
    EXPECT_TRUE(t->MatchesScreenshot("redeem_input"));
}

TEST_F(RedeemScreens, TheTourStartsAtTheRedeemButton) {
    RedeemGuideDialog::OpenDialog(RedeemGuideDialog::FirstStep);
    t->Seconds(1);
    EXPECT_TRUE(t->MatchesScreenshot("redeem_tour_first_step"));
}

}  // namespace
}  // namespace startup_test
