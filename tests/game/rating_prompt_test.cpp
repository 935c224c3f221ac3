// Rating prompts after a closed award: the first 512 block once per install, the tenth lucky spin.
#include "BoardGameTest.h"

#include "game/views/RatingPrompt.h"
#include "reward/multiple/MultipleRewardDialog.h"
#include "facade/QuarnSDK.h"
#include "sdk/share/EvaluatePresenter.h"

namespace {

using board_game_test::BoardGameTest;

// Calls the rating rule with made-up awards and counts in `prompts` how often it asks for a
// rating. SetUp() first requires that rating is allowed and puts a counter in place of the rating
// dialog. What the rule remembers lies in the saved data, which the tests read or set directly.
class RatingPromptTest : public BoardGameTest {
protected:
    void SetUp() override {
        money = true;
        Start();
        ASSERT_EQ(Quarn::EvaluatePresenter::Instance()->AllowShowEvaluate(), Quarn::ResultCode::Ok);
        Quarn::QuarnSDK::dialogs().evaluate = [this] { ++prompts; };
    }
    static RUVU::MultipleRewardData Award(int64_t block) {
        RUVU::MultipleRewardData award;
        award.newblockid = block;
        award.amount = 1;
        return award;
    }
    int prompts = 0;
};

TEST_F(RatingPromptTest, TheFirst512AwardPromptsOncePerInstall) {
    RUVU::PromptRatingAfterAward(Award(256));
    EXPECT_EQ(prompts, 0);
    RUVU::PromptRatingAfterAward(Award(512));
    RUVU::PromptRatingAfterAward(Award(512));
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(saved().showevaluate);
    EXPECT_EQ(saved().evaluateCount, 1);

    Restart();
    // The handler is set again for the restarted app; `prompts` belongs to the fixture and keeps
    // its 1.
    Quarn::QuarnSDK::dialogs().evaluate = [this] { ++prompts; };
    RUVU::PromptRatingAfterAward(Award(512));
    EXPECT_EQ(prompts, 1) << "the flag is kept with the game data";
}

TEST_F(RatingPromptTest, TheTenthSpinPromptsWhileTheRatingIsStillAllowed) {
    saved().luckyspincount = 9;
    // A block of 0 keeps the 512 rule out, leaving the spin count to decide.
    RUVU::PromptRatingAfterAward(Award(0));
    EXPECT_EQ(prompts, 0);
    saved().luckyspincount = 10;
    RUVU::PromptRatingAfterAward(Award(0));
    EXPECT_EQ(prompts, 1);
    // The spin count stays at 10, so the rating state alone holds back another prompt.
    Quarn::EvaluatePresenter::Instance()->SetEvaluateGuide(1);  // the player has rated
    RUVU::PromptRatingAfterAward(Award(0));
    EXPECT_EQ(prompts, 1);
}

TEST_F(RatingPromptTest, ClosingTheMultipliedRewardDialogAsksTheRule) {
    auto dialog = RUVU::MultipleRewardDialog::OpenDialog(Award(512));
    app().Seconds(1);
    dialog->Close();
    EXPECT_EQ(prompts, 1);
}

}  // namespace
