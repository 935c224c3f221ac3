// A player's first sessions, headless on the virtual clock: the first start, shots by touch until a
// merge, a combo with its praise word, a prop, a game over, a revive by video, a restart, quitting,
// and a later start that finds everything as it was.
#include <algorithm>

#include "app/Onboarded.h"
#include "game/board/BoardFrame.h"
#include "game/board/BoardMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/GameConfig.h"
#include "game/board/GameMgr.h"
#include "game/board/InPutMgr.h"
#include "game/board/PropMgr.h"
#include "game/views/GameOverView.h"
#include "game/views/MainView.h"
#include "reward/ledger/RewardPresenter.h"
#include "startup_fixture.h"
#include "ui/GProgressBar.h"
#include "ui/UIPackage.h"
#include "ui/GRoot.h"

namespace startup_test {
namespace {

using Values = std::vector<std::vector<int64_t>>;
using Reward::RewardItemType;

class FullPlay : public StartupTest {
protected:
    RUVU::GameMgr& game() { return *RUVU::GameMgr::Current(); }
    RUVU::BoardMgr& board() { return *game().BoardMgr; }
    RUVU::MainData& main() { return game().DataMgr->MainData; }
    RUVU::MainView& view() { return RUVU::frame::Views()->GetView<RUVU::MainView>(RUVU::UIConfig::MainView); }

    // The first-run redeem flow has its own scenario; this player is past it.
    void EnterGame() {
        SecondOfSwitch();
        app::MarkRedeemOnboarded();
        for (int frame = 0; frame < 600 && !RUVU::GameMgr::Current(); ++frame) t->Frames(1);
        ASSERT_NE(RUVU::GameMgr::Current(), nullptr);
        t->Seconds(1);
    }
    // Waits for the board to come to rest, taking the way out of every award dialog as it comes
    // (the back key presses it once it is offered), until a second and a half passes with nothing
    // open: queued dialogs open a second after the last one closed. The game-over dialog has no way
    // out by the back key and stays.
    void Settle() {
        auto& dialogs = Master::SDialogManager::instance();
        for (int frame = 0, calm = 0; frame < 60 * 120; ++frame) {
            if (dialogs.HasDialog<RUVU::GameOverView>()) return;
            const bool busy = board().IsEliminate() || game().PropMgr->IsProp() || dialogs.hasAnyDialog();
            calm = busy ? 0 : calm + 1;
            if (calm > 90) return;
            if (dialogs.hasAnyDialog() && frame % 30 == 0) t->Key("Escape");
            maxCombo = std::max(maxCombo, board().GetCombo());
            t->Frames(1);
        }
        std::string open;
        ui::GRoot* root = ui::GRoot::inst();
        for (int i = 0; i < root->numChildren(); ++i)
            if (auto* d = dynamic_cast<Master::SDialog*>(root->GetChildAt(i).get()); d && d->isOpen()) open += typeid(*d).name() + std::string(" ");
        FAIL() << "the board did not come to rest; open: " << open;
    }
    void Shoot(int column) {
        const engine::Vector2 at = game().InPutMgr->ColumnPoint(column);
        t->Tap(at.x, at.y);
        Settle();
        t->Frames(2);
    }
    int BlockCount() {
        int count = 0;
        for (const auto& row : board().GetBlockArray())
            for (const RUVU::BlockPtr& block : row) count += block != nullptr;
        return count;
    }
    int maxCombo = 0;
    Values Board() {
        Values values(RUVU::GameConfig::Row - 1, std::vector<int64_t>(RUVU::GameConfig::Column, 0));
        auto& grid = board().GetBlockArray();
        for (std::size_t r = 0; r < values.size(); ++r)
            for (std::size_t c = 0; c < values[r].size(); ++c)
                if (grid[r][c]) values[r][c] = grid[r][c]->GetBlockType();
        return values;
    }
    // Sets the board up as a saved board loads, with the waiting value given.
    void Load(const Values& values, int64_t waiting) {
        board().ResetGame();
        auto& types = game().DataMgr->GameData->data.types;
        types.assign(RUVU::GameConfig::Row, std::vector<int64_t>(RUVU::GameConfig::Column, 0));
        for (std::size_t r = 0; r < values.size(); ++r) types[r] = values[r];
        board().LoadGame();
        board().CreatBlock(waiting);
        t->Frames(2);
    }
    bool PraiseShown(const char* item) {
        auto layer = RUVU::frame::Views()->GetView<KXBASE::IFView>(RUVU::UIConfig::EffectView).FairyComponent;
        for (int i = 0; i < layer->numChildren(); ++i)
            if (layer->GetChildAt(i)->resourceURL() == ui::UIPackage::NormalizeURL(item) && layer->GetChildAt(i)->visible()) return true;
        return false;
    }
    void TapChild(ui::GComponent& dialog, const char* name) {
        ui::GObject& button = *dialog.GetChildByPath(name);
        const engine::Vector2 at = button.LocalToGlobal({button.width() / 2, button.height() / 2});
        t->Tap(at.x, at.y);
    }
    std::shared_ptr<RUVU::GameOverView> GameOver() {
        return Master::SDialogManager::instance().GetDialog<RUVU::GameOverView>();
    }
    // A full board where nothing merges and no drawn value matches the row above the launch row.
    static Values Jammed() {
        Values values(RUVU::GameConfig::Row - 1, std::vector<int64_t>(RUVU::GameConfig::Column));
        for (std::size_t r = 0; r < values.size(); ++r)
            for (std::size_t c = 0; c < values[r].size(); ++c) values[r][c] = (r + c) % 2 ? 256 : 512;
        values.back()[0] = 0;
        return values;
    }
};

TEST_F(FullPlay, APlayerPlaysWholeGamesAndFindsThemAgain) {
    // First start: fifteen seconds, consent already ticked, into the board screen.
    RunToSecond(1);
    ASSERT_TRUE(Loading()->agreeTicked());
    EXPECT_EQ(Loading()->timeNeedForLoad(), 15);
    EnterGame();
    ASSERT_NO_FATAL_FAILURE(Settle());

    // Shots by touch, column after column, until one merges.
    bool merged = false;
    for (int shot = 0; shot < 40 && !merged; ++shot) {
        const int before = BlockCount();
        Shoot(shot % RUVU::GameConfig::Column);
        merged = BlockCount() <= before;
    }
    ASSERT_TRUE(merged);

    // A chain of four: the 8 meets the 8, then 16, 32 and 64 in turn, and the praise word shows.
    // New highest values announce themselves on the way; their dialogs are taken as they come.
    Load({{32, 16, 64, 0, 0}, {0, 8, 0, 0, 0}}, 8);
    const engine::Vector2 at = game().InPutMgr->ColumnPoint(1);
    t->Tap(at.x, at.y);
    maxCombo = 0;
    bool praised = false;
    for (int frame = 0; frame < 60 * 60 && !praised; ++frame) {
        if (Master::SDialogManager::instance().hasAnyDialog() && frame % 30 == 0) t->Key("Escape");
        maxCombo = std::max(maxCombo, board().GetCombo());
        t->Frames(1);
        praised = PraiseShown("ui://EffectView/CoolEffect");
    }
    EXPECT_TRUE(praised);
    EXPECT_EQ(maxCombo, 4);
    Settle();

    // Shots fill the power bar and release a prop.
    Load({}, 2);
    bool prop = false;
    for (int shot = 0; shot < 3 * static_cast<int>(RUVU::GameConfig::PowerSliderMax) && !prop; ++shot) {
        const engine::Vector2 point = game().InPutMgr->ColumnPoint(shot % RUVU::GameConfig::Column);
        t->Tap(point.x, point.y);
        for (int frame = 0; frame < 240 && !prop; ++frame) {
            t->Frames(1);
            prop = game().PropMgr->IsProp();
        }
        Settle();
    }
    EXPECT_TRUE(prop);

    // A jammed board ends the game; the video revives it.
    Load(Jammed(), 2);
    main().targetball = 4;  // the next value: not one that merges into the last free cell
    Shoot(0);
    ASSERT_NE(GameOver(), nullptr);
    ASSERT_TRUE(board().GetIsGameOver());
    t->Seconds(1);  // the dialog takes touches once it has popped in
    TapChild(*GameOver()->contentPane(), "_GameOverBtn");
    Settle();
    t->Seconds(3);
    EXPECT_EQ(GameOver(), nullptr);
    EXPECT_FALSE(board().GetIsGameOver());
    EXPECT_LT(BlockCount(), 25) << "the revive cleared the lowest rows";

    // Lost again, the player restarts: an empty board.
    Load(Jammed(), 2);
    main().targetball = 4;  // the next value: not one that merges into the last free cell
    Shoot(0);
    ASSERT_NE(GameOver(), nullptr);
    t->Seconds(1);
    TapChild(*GameOver()->contentPane(), "_btnNoThanks");
    t->Seconds(1);
    EXPECT_EQ(BlockCount(), 0);

    // A few shots, then quit; the next process finds the board, the balances and the power bar.
    for (int shot = 0; shot < 3; ++shot) Shoot(shot);
    const Values values = Board();
    const int power = main().gamepower;
    const int64_t gold = Reward::RewardPresenter::Instance()->GetAtomCount(RewardItemType::Gold);
    const int64_t cash = Reward::RewardPresenter::Instance()->GetAtomCount(RewardItemType::Cash);
    ASSERT_GT(power, 0);

    Relaunch();
    RunToSecond(1);
    EXPECT_EQ(Loading()->timeNeedForLoad(), 3);
    EnterGame();
    EXPECT_EQ(Board(), values);
    EXPECT_EQ(main().gamepower, power);
    EXPECT_EQ(Reward::RewardPresenter::Instance()->GetAtomCount(RewardItemType::Gold), gold);
    EXPECT_EQ(Reward::RewardPresenter::Instance()->GetAtomCount(RewardItemType::Cash), cash);
    auto bar = view().FairyComponent->GetChild("_PropTarget")->asCom()->GetChild("_Img")->asProgress();
    EXPECT_DOUBLE_EQ(bar->value(), power / RUVU::GameConfig::PowerSliderMax * 100);
}

}  // namespace
}  // namespace startup_test
