// The target games: the player's choice in the order it was made, the presets and the fillers.
#include "RedeemTest.h"

#include <array>

#include "icon_theme/DiamondIconManager.h"

namespace redeem_test {
namespace {

using G = RedeemGameType;
using Slots = std::array<G, 3>;

// Slots read left, middle, right. ML takes the middle, FF the left and RB the right, while slots
// not yet chosen show fillers: after ML alone the list is RB, ML, FF.
TEST_F(RedeemTest, ChoicesFillTheMiddleThenLeftThenRight) {
    EXPECT_EQ(redeem->GetGameList(), (Slots{G::RB, G::FF, G::LOL}));
    redeem->SubmitSelection(G::ML);
    EXPECT_EQ(redeem->GetGameList(), (Slots{G::RB, G::ML, G::FF}));
    redeem->SubmitSelection(G::FF);
    redeem->SubmitSelection(G::RB);
    // All three slots are taken by now, so a fourth choice changes nothing.
    redeem->SubmitSelection(G::CD);
    // The stored choice is kept by slot as enum numbers: 2 is FF, 1 is ML and 3 is RB.
    EXPECT_EQ(redeem->selectGameList(), (std::array<int, 3>{2, 1, 3}));
    EXPECT_EQ(redeem->firstSelectGameType(), 1);
    Restart();
    EXPECT_EQ(redeem->GetGameList(), (Slots{G::FF, G::ML, G::RB}));
}

// A known main game sits in the middle slot. The match is case-sensitive, so "rb" gets the same
// default row as the unknown "XX".
TEST_F(RedeemTest, WithoutAChoiceTheMainPushGamePicksThePreset) {
    redeem->SetIsShowSelectGame(false);
    const std::pair<const char*, Slots> cases[] = {
        {"RB", {G::ML, G::RB, G::FF}}, {"FF", {G::ML, G::FF, G::RB}}, {"ML", {G::FF, G::ML, G::RB}},
        {"LOL", {G::FF, G::LOL, G::RB}}, {"CD", {G::FF, G::CD, G::RB}},
        {"rb", {G::ML, G::FF, G::RB}},   {"lol", {G::ML, G::FF, G::RB}}, {"XX", {G::ML, G::FF, G::RB}}};
    for (const auto& [game, slots] : cases) {
        app->prefs().SetString(Redeem::DiamondIconManager::SelectMainGameIdKey, game);
        EXPECT_EQ(redeem->GetGameList(), slots) << game;
    }
}

// The player's choice, else the stored push game if it is a game, else "FF", stored for later.
TEST_F(RedeemTest, MainPushGameFallsBackToFreeFireAndRemembersIt) {
    using Redeem::DiamondIconManager;
    app->prefs().SetString(DiamondIconManager::MainPushGameIdKey, "XX");
    EXPECT_EQ(DiamondIconManager::mainPushGameId(), "FF");
    // The fallback replaces the unknown "XX" in the store as well.
    EXPECT_EQ(app->prefs().GetString(DiamondIconManager::MainPushGameIdKey), "FF");
    Restart();
    app->prefs().SetString(DiamondIconManager::MainPushGameIdKey, "LOL");
    EXPECT_EQ(DiamondIconManager::mainPushGameId(), "LOL");
    // The choice wins over the stored "LOL", and the lower-case id comes back in capitals.
    DiamondIconManager::SetGameId("rb", true);
    EXPECT_EQ(DiamondIconManager::mainPushGameId(), "RB");
    EXPECT_FALSE(DiamondIconManager::useDefaultIcon());
}

}  // namespace
}  // namespace redeem_test
