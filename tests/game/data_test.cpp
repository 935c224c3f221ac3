// The saved record as the game reads it at start, and what a new day resets.
#include "BoardGameTest.h"
#include "engine/Log.h"
#include "presenter/util/Base64.h"

namespace {

using board_game_test::BoardGameTest;

// Checks what the game makes of its stored record, from an empty store through unreadable and
// partial records to one with its top items in place. A test that needs a certain record calls
// Boot, changes the record through Stored and then calls StartGame, because starting play is what
// turns the record into the state of the board; the others simply call Start. Results are read
// back through saved for the record and through data for the state in play.
class DataTest : public BoardGameTest {
protected:
    // The stored record as the option store hands it to the game.
    RUVU::GameData& Stored() { return Master::SDataManager::GetOption<RUVU::GameData>().data; }
    std::vector<int64_t> TopLevels() {
        std::vector<int64_t> levels;
        for (const auto& item : data().MainData.topItemDatas) levels.push_back(item.blocklevel);
        return levels;
    }
};

// Block values are powers of two and levels are their exponents: the highest value 16 is 2 to the
// 4th, so the four top items begin at level 4.
TEST_F(DataTest, AFirstRunStartsAnEmptyBoardAndTargetsSixteenUpwards) {
    Start();
    EXPECT_EQ(saved().maxblockid, 16);
    EXPECT_EQ(saved().types, std::vector<std::vector<int64_t>>(7, std::vector<int64_t>(5, 0)));
    EXPECT_EQ(TopLevels(), (std::vector<int64_t>{4, 5, 6, 7}));
    EXPECT_EQ(data().MainData.awardblockid, 4);
    EXPECT_EQ(data().MainData.awardmaxid, 4);
    EXPECT_EQ(data().MainData.targetball, board().GetControlBlock()->GetBlockType());
}

// A stored board no play can make (a value above level 30, a row too short) is an unreadable record:
// the game starts from defaults, says so once, and the stored text stays until the game saves.
class ImpossibleBoard : public DataTest, public ::testing::WithParamInterface<const char*> {};

// Each record carries maxblockid 64, so the 0 expected after loading shows that nothing of it was
// kept.
TEST_P(ImpossibleBoard, IsAnUnreadableRecord) {
    std::vector<std::string> errors;
    engine::log::SetSink([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    Boot();
    const std::string key = "__Option_RUVU.GameData";
    const std::string stored = Master::Base64::Encode(GetParam());
    app().app().prefs().SetString(key, stored);
    Master::SDataManager::instance().LoadAllData();
    EXPECT_EQ(Stored().maxblockid, 0);
    EXPECT_EQ(app().app().prefs().GetString(key), stored);
    // The sink refers to the local errors, so it is removed before the ASSERT below, which can
    // leave the test early.
    engine::log::SetSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("RUVU.GameData"), std::string::npos) << errors[0];
    StartGame();
    EXPECT_EQ(saved().types, std::vector<std::vector<int64_t>>(7, std::vector<int64_t>(5, 0)));
}

// In order: 2 to the 62nd, a 6 that is no power of two, a row of four, one row instead of seven, a
// controltype of 3, and a gamecount that is the largest 32-bit int or negative.
INSTANTIATE_TEST_SUITE_P(
    Records, ImpossibleBoard,
    ::testing::Values(R"({"types":[[4611686018427387904,4611686018427387904,0,0,0],[0,0,0,0,0],[0,0,0,0,0],)"
                      R"([0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]],"maxblockid":64})",
                      R"({"types":[[6,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],)"
                      R"([0,0,0,0,0]],"maxblockid":64})",
                      R"({"types":[[2,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],)"
                      R"([0,0,0,0,0]],"maxblockid":64})",
                      R"({"types":[[0,0,0,0,0]],"maxblockid":64})", R"({"controltype":3,"maxblockid":64})",
                      R"({"gamecount":2147483647,"maxblockid":64})", R"({"gamecount":-1,"maxblockid":64})"));

TEST_F(DataTest, AHighestValueBelowSixteenLoadsAsSixteen) {
    Boot();
    Stored().maxblockid = 8;
    StartGame();
    EXPECT_EQ(saved().maxblockid, 16);
}

// 256 is 2 to the 8th, so the rebuilt items run from level 8 to 11, none of them reserved.
TEST_F(DataTest, ARecordWithoutTopItemsBuildsThemFromItsHighestValue) {
    Boot();
    Stored().maxblockid = 256;
    StartGame();
    EXPECT_EQ(TopLevels(), (std::vector<int64_t>{8, 9, 10, 11}));
    for (const auto& item : data().MainData.topItemDatas) EXPECT_FALSE(item.isreserve);
}

TEST_F(DataTest, SavedTopItemsAndTheirLevelComeBack) {
    Boot();
    Stored().maxblockid = 256;
    Stored().awardid = 6;
    // Deliberately not the 8 to 11 that 256 alone would give, so these levels can come only from
    // the record.
    Stored().blockawaditemid = {5, 6, 7, 8};
    Stored().topblockisreserve = {1, 0, 0, 0};
    StartGame();
    EXPECT_EQ(data().MainData.awardblockid, 6);
    EXPECT_EQ(data().MainData.awardmaxid, 6);
    EXPECT_EQ(TopLevels(), (std::vector<int64_t>{5, 6, 7, 8}));
    EXPECT_TRUE(data().MainData.topItemDatas[0].isreserve);
    EXPECT_FALSE(data().MainData.topItemDatas[1].isreserve);
}

TEST_F(DataTest, ANewDayCountsTodaysGamesAgain) {
    Start();
    // Any count above 1 would do: the new day turns 3 into 1, not 0, and the next reset makes it
    // 2.
    saved().gamecount = 3;
    Master::SPlayer::instance().OnNewDay();
    EXPECT_EQ(saved().gamecount, 1) << "the game in play is today's first";
    board().ResetGame();
    EXPECT_EQ(saved().gamecount, 2);
}

}  // namespace
