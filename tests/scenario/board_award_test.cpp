// The money awards a chain earns on the real board.
#include "board_fixture.h"
#include "game/board/DataMgr.h"
#include "game/board/GameMgr.h"

namespace {

using namespace board_test;

// The repeated-block award goes to the highest block the chain made, wherever in its pass that
// block came: here the pass makes the 64 first and a 16 after it.
TEST(BoardAward, TheRepeatedAwardGoesToTheChainsHighestBlock) {
    app::BoardSessionOptions options = Options();
    options.money = true;
    app::BoardSession session(options);
    session.Load(Board({{32, 0, 0, 8, 0}, {0, 0, 0, 8, 0}}), 32, 0);
    RUVU::GameData& saved = session.game().DataMgr->GameData->data;
    saved.maxblockid = int64_t{1} << 20;  // nothing the chain makes is a new highest value
    ASSERT_FALSE(saved.isfrcombine);
    const app::ShotResult shot = session.Shoot(0);
    EXPECT_EQ(Show(shot.board), Show(Board({{64, 0, 0, 16, 0}})));
    // 64 is the repeated-award threshold of a board whose highest block is 64.
    EXPECT_TRUE(saved.isfrcombine) << "the first repeated-block award of the install was drawn";
}

}  // namespace
