// What the board writes into the saved record, when, and what it reports to tracking.
#include "BoardGameTest.h"
#include "presenter/util/Base64.h"

namespace {

using board_game_test::BoardGameTest;

class BoardSave : public BoardGameTest {
protected:
    void SetUp() override { Start(); }
};

// A shot is saved once its chain has settled, and committed then: the record holds the board it left.
TEST_F(BoardSave, AShotSavesTheBoardTheWaitingValueAndTheTopItems) {
    const int64_t shot = board().GetControlBlock()->GetBlockType();
    Shoot(3);
    EXPECT_EQ(saved().types[0][3], shot);
    EXPECT_EQ(saved().controltype, board().GetControlBlock()->GetBlockType());
    EXPECT_EQ(saved().awardid, data().MainData.awardblockid);
    EXPECT_EQ(saved().blockawaditemid, (std::vector<int64_t>{4, 5, 6, 7}));
    EXPECT_EQ(saved().topblockisreserve, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(saved().gameover);
    EXPECT_FALSE(data().GameData->isDirty);
    EXPECT_EQ(app().prefs().GetString(data().GameData->name), Master::Base64::Encode(data().GameData->ToJson()));
}

TEST_F(BoardSave, PausingAndResumingBothSave) {
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused);
        const int64_t value = paused ? 512 : 1024;
        Put(2, 4, value);
        app().app().Pause(paused);
        EXPECT_EQ(saved().types[2][4], value);
    }
}

TEST_F(BoardSave, EveryTenthShotOfAGameIsReported) {
    for (int shot = 0; shot < 21; ++shot) {
        // Columns in turn, each shot refused or not: only accepted shots count.
        Shoot(shot % 5);
        if (board().GetIsGameOver()) break;
    }
    ASSERT_GE(board().GetBlockCount(), 20);
    const auto events = Events("c_emission");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["pairs"]["eb_key1"], "10");
    EXPECT_EQ(events[1]["pairs"]["eb_key1"], "20");
}

// A fresh install's first game is a counted game start and is reported as the first; the next
// game is not.
TEST_F(BoardSave, TheFirstGameOfAnInstallIsReportedAsTheFirst) {
    auto firstFlags = [this](const char* name) {
        std::vector<std::string> flags;
        for (const auto& event : Events(name)) flags.push_back(event["pairs"]["eb_key2"]);
        return flags;
    };
    const auto starts = Events("game_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["pairs"]["eb_key1"], "1");
    for (int shot = 0; shot < 10 && !board().GetIsGameOver(); ++shot) Shoot(shot % 5);
    EXPECT_EQ(firstFlags("c_emission"), std::vector<std::string>{"1"});
    for (const std::string& flag : firstFlags("create_cube")) EXPECT_EQ(flag, "1");

    board().ResetGame();
    board().CreatBlock();
    EXPECT_EQ(Events("game_start").back()["pairs"]["eb_key1"], "2");
    for (int shot = 0; shot < 10 && !board().GetIsGameOver(); ++shot) Shoot(shot % 5);
    EXPECT_EQ(firstFlags("c_emission"), (std::vector<std::string>{"1", "2"}));
}

TEST_F(BoardSave, AResetStartsACountedGame) {
    const int before = saved().gamecount;
    board().ResetGame();
    EXPECT_EQ(saved().gamecount, before + 1);
    EXPECT_EQ(board().GetBlockCount(), 0);
    EXPECT_EQ(board().GetControlBlock(), nullptr);
    const auto starts = Events("game_start");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["pairs"]["eb_key1"], std::to_string(before + 1));
}

}  // namespace
