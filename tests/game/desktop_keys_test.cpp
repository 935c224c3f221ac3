// Keyboard play on desktop: 1 to 5 aim and Space shoots as a touch would; Escape is the back key.
#include "BoardGameTest.h"

#include "app/startup/EvaluateDialog.h"
#include "presenter/dialog/SDialogManager.h"

namespace {

using board_game_test::BoardGameTest;

class DesktopKeys : public BoardGameTest {
protected:
    // The column of the top block of an otherwise empty board after the keys.
    int ShotColumn(std::initializer_list<const char*> keys) {
        board().ResetGame();
        board().CreatBlock(2);
        for (const char* key : keys) app().Key(key);
        Settle();
        for (int column = 0; column < 5; ++column)
            if (board().GetBlockArray()[0][static_cast<std::size_t>(column)]) return column;
        return -1;
    }
};

TEST_F(DesktopKeys, ANumberAimsAtItsColumnAndSpaceShootsThere) {
    Start();
    EXPECT_EQ(ShotColumn({"4", "Space"}), 3);
    EXPECT_EQ(ShotColumn({"1", "5", "Space"}), 4) << "the last aim counts";
    EXPECT_EQ(ShotColumn({"9", "Space"}), 4) << "other digits leave the aim";
    EXPECT_EQ(input().selectID(), 4);
}

TEST_F(DesktopKeys, EscapePressesTheTopDialogsBackButtonAndBoardKeysWaitUnderIt) {
    Start();
    auto& dialogs = Master::SDialogManager::instance();
    dialogs.OpenDialog<app::EvaluateDialog>();
    app().Seconds(1);
    EXPECT_EQ(ShotColumn({"2", "Space"}), -1) << "no shot while a dialog covers the board";
    app().Key("Escape");
    app().Seconds(1);
    EXPECT_FALSE(dialogs.hasAnyDialog());
    EXPECT_EQ(Events("rate_close").size(), 1u) << "Escape went through the close button";
    app().Key("Escape");  // nothing open: nothing happens
    EXPECT_EQ(Events("rate_close").size(), 1u);
}

}  // namespace
