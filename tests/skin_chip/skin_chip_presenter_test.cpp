// The skin-chip collection: progress and completeness in whole atoms, the draws of skins and
// amounts, doubling, video claims with their cooldown and daily limit, the exchange, the stored keys.
#include <map>

#include "SkinChipTest.h"
#include "engine/Random.h"
#include "presenter/util/Util.h"
#include "skin_chip/SkinChipInputDialog.h"
#include "skin_chip/SkinUtil.h"

namespace skin_chip_test {
namespace {

using Redeem::SkinUtil;

// Drives the live presenter through whole claims and exchanges and reads the results back through
// its getters. A presenter test first edits the skin tables in `config` or presets the game list,
// then calls Start(), because a run takes its tables when it boots; skins() has a presenter to
// return only after that. Amounts are passed in atoms, 10000 to a chip, and GetCurProgress answers
// in ten-thousandths of the need. Calling Start() twice keeps the data folder, which is how
// storage across runs is tested. The SkinUtil and account tests call static functions and boot no
// app.
TEST(SkinUtil, ChipTextsAreCutToTenthsNeverRounded) {
    // 299500 atoms are 29.95 chips and show as 29.9: rounding to 30 would make an incomplete set
    // look complete.
    const std::map<int64_t, std::string> cases{{0, "0"},          {5000, "0.5"},      {9999, "0.9"},
                                               {12345, "1.2"},    {299500, "29.9"},   {300000, "30"},
                                               {12345678, "1,234.5"}};
    for (const auto& [atoms, text] : cases) EXPECT_EQ(SkinUtil::ToValueString(atoms), text) << atoms;
}

// The loop's result does not hang on the seed: with weights 0, 0, 5 index 2 holds the whole sum,
// so all 50 draws must land on it. A sum of zero and an empty list both answer -1, which a caller
// has to check before using the result as an index.
TEST(SkinUtil, TheWeightedChoiceFollowsTheWeightsAndRefusesNothingToChoose) {
    engine::Random::Seed(1);
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(SkinUtil::GetRandomWeightIndex(std::vector<int>{0, 0, 5}, "t"), 2);
    EXPECT_EQ(SkinUtil::GetRandomWeightIndex(std::vector<int>{0, 0, 0}, "t"), -1);
    EXPECT_EQ(SkinUtil::GetRandomWeightIndex(std::vector<int>{}, "t"), -1);
}

TEST_F(SkinChipTest, ACompleteSetIsOneWholeNumberRuleEverywhere) {
    // In atoms the needs are 300000 for skin 1 and about 10700 for skin 2. The fraction 1.07 is
    // there because a floating-point comparison could disagree with itself about when such a set
    // is complete.
    skinChip()["gameFF"] = {Skin(1, 30), Skin(2, 1.07)};
    Start();
    auto& s = skins();
    // 150000 of 300000 atoms is half the need, so progress reads 5000.
    s.AddRewardChipCount(GameOutType::FF, 1, 150000, false);
    EXPECT_EQ(s.GetCurProgress(GameOutType::FF, 1), 5000);
    s.AddRewardChipCount(GameOutType::FF, 1, 149500, false);
    EXPECT_TRUE(s.GetSkinChipShowEntry(GameOutType::FF, 1).isClaimLimit) << "29.95 of 30";
    EXPECT_FALSE(s.HasSkinChipOut(GameOutType::FF, 1));
    EXPECT_EQ(s.CheckRedeemOk(GameOutType::FF, 1), Quarn::ResultCode::NotEnoughSkinChip);

    // 299500 + 1500 = 301000 atoms; the exchange takes 300000 and leaves 1000.
    s.AddRewardChipCount(GameOutType::FF, 1, 1500, false);
    ASSERT_TRUE(s.CostSkinChip(GameOutType::FF, 1, "998877"));
    EXPECT_EQ(s.GetCurRewardChipData(GameOutType::FF, 1).curCount, 1000) << "the surplus is kept";

    // 1.07 chips: a set counted complete is offered and taken.
    const int64_t need = s.GetSkinChipMeta(GameOutType::FF, 2)->maxVal();
    s.AddRewardChipCount(GameOutType::FF, 2, need - 1, false);
    EXPECT_EQ(s.CheckRedeemOk(GameOutType::FF, 2), Quarn::ResultCode::NotEnoughSkinChip);
    // A refused exchange returns false and adds no record, which is why exactly two records are
    // counted at the end.
    EXPECT_FALSE(s.CostSkinChip(GameOutType::FF, 2, "123456"));
    s.AddRewardChipCount(GameOutType::FF, 2, 1, false);
    EXPECT_EQ(s.CheckRedeemOk(GameOutType::FF, 2), Quarn::ResultCode::Ok) << "exactly the need is complete";
    // The show entry gives a complete set as 1, a different scale from the ten-thousandths of
    // GetCurProgress.
    EXPECT_EQ(s.GetSkinChipShowEntry(GameOutType::FF, 2).progress, 1);
    ASSERT_TRUE(s.CostSkinChip(GameOutType::FF, 2, "123456"));
    EXPECT_EQ(s.GetCurRewardChipData(GameOutType::FF, 2).curCount, 0);
    ASSERT_EQ(s.exchangeRecords().size(), 2u);
    EXPECT_EQ(s.exchangeRecords()[1].account, "123456");
    EXPECT_EQ(s.exchangeRecords()[1].skinChipId, 2);
    EXPECT_EQ(s.exchangeRecords()[1].gameType, static_cast<int>(GameOutType::FF));
}

TEST_F(SkinChipTest, GamesWithMoreThanFiveSkinsGiveDoubleUpToTheThreshold) {
    // One amount with one weight makes every draw 1000 atoms, so a result of 2000 can only come
    // from doubling.
    skinChip()["rewardCountList"] = {1000};
    skinChip()["config"] = {{{"progress", 0}, {"weight", {1}}}};
    skinChip()["skinChipDoubled"] = 3000;
    skinChip()["gameFF"] = {Skin(1, 10), Skin(2, 10), Skin(3, 10), Skin(4, 10), Skin(5, 10), Skin(6, 10)};
    skinChip()["gameRB"] = {Skin(1, 10)};
    Start();
    auto& s = skins();
    // The need is 100000 atoms, so 30000 gives progress 3000, equal to skinChipDoubled and still
    // doubled, while 30010 gives 3001 and is not. RB stands at 3000 too but has a single skin, so
    // its amount stays 1000.
    s.AddRewardChipCount(GameOutType::FF, 1, 30000, false);   // progress 3000
    s.AddRewardChipCount(GameOutType::FF, 2, 30010, false);   // progress 3001
    s.AddRewardChipCount(GameOutType::RB, 1, 30000, false);
    EXPECT_EQ(s.CalcRewardChipCount(GameOutType::FF, 1), 2000);
    EXPECT_EQ(s.CalcRewardChipCount(GameOutType::FF, 2), 1000);
    EXPECT_EQ(s.CalcRewardChipCount(GameOutType::RB, 1), 1000) << "one skin only";
}

TEST_F(SkinChipTest, DrawsThatComeToNothingGiveNoChipsAndSpendNoClaim) {
    // Zero weights leave the amount draw without a choice, and it comes to 0 chips. RB's skin has
    // zero weights of its own, so there the choice of a skin fails as well and gives nullptr.
    skinChip()["config"] = {{{"progress", 0}, {"weight", {0, 0, 0, 0}}}};
    skinChip()["gameFF"] = {Skin(1, 10)};
    skinChip()["gameRB"] = {Skin(1, 10, {0, 0, 0, 0})};
    Start();
    auto& s = skins();
    EXPECT_EQ(s.CalcRewardChipCount(GameOutType::FF, 1), 0);
    EXPECT_EQ(s.GetRandomSkinChipRoleMeta(GameOutType::RB), nullptr);
    EXPECT_TRUE(s.GetRandomChipList(GameOutType::NO).empty());

    // A skin's claim of such a draw spends neither the cooldown nor one of the day's claims.
    s.AddRewardChipCount(GameOutType::FF, 1, s.GetSingleRewardChip(GameOutType::FF, 1).rewardChipCount, true);
    EXPECT_FALSE(s.IsCooling(GameOutType::FF, 1));
    EXPECT_EQ(s.GetCurRewardChipData(GameOutType::FF, 1).dayVideoCount, 0);
}

TEST_F(SkinChipTest, AFreeDrawGivesOneSkinOfEachGameAndTheNewbieRewardTheHeaviest) {
    // Skins 2 and 3 tie for the heaviest weights, and the newbie reward settles on the earlier
    // one, skin 2. FF and LOL keep the tables of the shipped configuration.
    skinChip()["gameRB"] = {Skin(1, 10, {1, 1, 1, 1}), Skin(2, 10, {5, 5, 5, 5}), Skin(3, 10, {5, 5, 5, 5})};
    Start();
    auto& s = skins();
    const auto draw = s.GetRandomChipList(GameOutType::NO);
    ASSERT_EQ(draw.size(), 3u);
    EXPECT_EQ(draw[0].gameType, GameOutType::RB);
    EXPECT_EQ(draw[1].gameType, GameOutType::FF);
    EXPECT_EQ(draw[2].gameType, GameOutType::LOL);
    const auto newbie = s.GetNewbieRewardList();
    ASSERT_EQ(newbie.size(), 3u);
    EXPECT_EQ(newbie[0].showEntry.skinChipId, 2);
    // 100000 atoms are 10 chips.
    for (const auto& entry : newbie) EXPECT_EQ(entry.rewardChipCount, 100000);
}

TEST_F(SkinChipTest, VideoClaimsCoolDownAndStopAtTheDailyLimitUntilANewDay) {
    skinChip()["videoLimitCount"] = 3;
    Start();
    auto& s = skins();
    for (int claim = 0; claim < 3; ++claim) {
        EXPECT_FALSE(s.IsVideoLimit(GameOutType::FF, 1, false)) << claim;
        // The second and third claims are made while the first still cools down:
        // AddRewardChipCount does not refuse them, so callers have to ask IsCooling and
        // IsVideoLimit first.
        s.AddRewardChipCount(GameOutType::FF, 1, 1000, true);
        EXPECT_EQ(s.CoolingLeft(GameOutType::FF, 1), 300);
        EXPECT_TRUE(s.IsCooling(GameOutType::FF, 1));
    }
    EXPECT_TRUE(s.IsVideoLimit(GameOutType::FF, 1, false)) << "the 4th claim of the day is refused";
    s.AddRewardChipCount(GameOutType::FF, 2, 1000, false);
    EXPECT_FALSE(s.IsCooling(GameOutType::FF, 2)) << "a free reward starts no cooldown";
    // A new day clears both the count of claims and a cooldown that is still running.
    s.OnNewDay();
    EXPECT_FALSE(s.IsVideoLimit(GameOutType::FF, 1, false));
    EXPECT_FALSE(s.IsCooling(GameOutType::FF, 1));
}

// The cooldown counts on the clock that starts days, and a clock set back never makes it longer.
TEST_F(SkinChipTest, ACooldownIsNeverLongerThanItsLength) {
    Start();
    auto& s = skins();
    const int64_t now = 1767225600;
    // The clock is set before the claim because the cooldown is measured from the moment of the
    // claim.
    Master::SPlayer::instance().OnTimeUpdate(now);
    s.AddRewardChipCount(GameOutType::FF, 1, 1000, true);
    // The order matters, as the steps share one claim. With the clock two hours back, a plain
    // difference would leave 300 + 7200 = 7500 seconds, but the answer is capped at 300. Moving on
    // to now + 299 then leaves 1, so the step back has not restarted the cooldown, and at exactly
    // 300 seconds it is over.
    const std::pair<int64_t, int64_t> clockAndLeft[] = {{now, 300}, {now - 2 * 3600, 300}, {now + 299, 1}, {now + 300, 0}};
    for (const auto& [clock, left] : clockAndLeft) {
        Master::SPlayer::instance().OnTimeUpdate(clock);
        EXPECT_EQ(s.CoolingLeft(GameOutType::FF, 1), left) << clock - now;
        EXPECT_EQ(s.IsCooling(GameOutType::FF, 1), left > 0) << clock - now;
    }
}

TEST_F(SkinChipTest, ChipsAreKeptUnderTheirGamesKeysAndTheLowestProgressIsTheFacadesSkin) {
    skinChip()["gameML"] = {Skin(1, 10)};
    skinChip()["gameLOL"] = {Skin(1, 10)};
    SkinChipPresenter::RedeemGames preset;
    preset.gameList = [] { return Redeem::GameList{GameOutType::ML, GameOutType::FF, GameOutType::LOL}; };
    preset.isShowSelectGame = [] { return false; };
    // The preset has to be in place before Start() so that the booted presenter works with this
    // game list.
    SkinChipPresenter::SetRedeemGames(preset);
    Start();
    // The two amounts differ so that chips stored under each other's key would show.
    skins().AddRewardChipCount(GameOutType::ML, 1, 20000, false);
    skins().AddRewardChipCount(GameOutType::LOL, 1, 30000, false);
    Start();
    auto& s = skins();
    EXPECT_EQ(s.GetCurProgress(GameOutType::ML, 1), 2000) << "kept across runs";
    // The store holds Base64 over JSON. ML's chips lie under LOL_1 and LOL's under LOL_NEW_1;
    // changing either prefix would cut players off from chips they have already saved.
    nlohmann::json stored = nlohmann::json::parse(*Master::Base64::Decode(
        app().prefs().GetString("__Option_JsonData.SkinChipData", "")));
    EXPECT_EQ(stored["skinDatas"]["LOL_1"]["curCount"], 20000);
    EXPECT_EQ(stored["skinDatas"]["LOL_NEW_1"]["curCount"], 30000);
    EXPECT_EQ(s.minSkinChipProgress(), 0) << "the untouched FF skins";
    // Dropping the preset changes the keys of the running presenter at once: ML no longer reads
    // LOL_1, so its count is 0 without a restart.
    SkinChipPresenter::SetRedeemGames({});
    EXPECT_TRUE(s.GetCurRewardChipData(GameOutType::ML, 1).curCount == 0) << "a chosen game has keys of its own";
}

}  // namespace
}  // namespace skin_chip_test

namespace skin_chip_test {
namespace {

// The whole text must be ASCII digits: no spaces, signs, letters or other scripts' digits.
TEST(SkinChipAccount, OnlyAWholeStringOfAsciiDigitsOfASensibleLengthIsAnAccount) {
    using Redeem::SkinChipInputDialog;
    // Lengths 3 and 32 are accepted, 2 and 33 refused. The digits of other scripts take 8 and 12
    // bytes in UTF-8, within those limits, so they fail for their content and not their length.
    // The trailing newline catches a match that stops at the end of a line.
    const std::map<std::string, bool> cases{
        {"123", true},           {"5566778899", true},   {std::string(32, '7'), true},
        {"12", false},           {"", false},            {std::string(33, '7'), false},
        {"12ab", false},         {"123 456", false},     {"-123", false},
        {"123\n", false},        {"١٢٣٤", false},        {"１２３４", false}};
    for (const auto& [account, valid] : cases) EXPECT_EQ(SkinChipInputDialog::IsAccountValid(account), valid) << account;
}

}  // namespace
}  // namespace skin_chip_test
