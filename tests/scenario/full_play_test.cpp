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
#include "game/views/LuckySpinView.h"
#include "game/views/MainView.h"
#include "icon_theme/DiamondIconManager.h"
#include "redeem/RedeemPresenter.h"
#include "reward/ledger/RewardPresenter.h"
#include "reward/multiple/MultipleRewardDialog.h"
#include "reward/tips/BigTips.h"
#include "sdk/ad/AdSdkPresenter.h"
#include "skin_chip/SkinChipDialog.h"
#include "skin_chip/SkinChipGuideDialog.h"
#include "skin_chip/SkinChipInputDialog.h"
#include "skin_chip/SkinChipPresenter.h"
#include "skin_chip/SkinChipRewardDialog.h"
#include "skin_chip/SkinChipSuccessDialog.h"
#include "startup_fixture.h"
#include "ui/GProgressBar.h"
#include "ui/GRoot.h"
#include "ui/UIPackage.h"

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

// A chain of five, with nothing in it a new highest value, opens the lucky spin; the shot is the
// player's, the wheel and the prize dialog are the real ones.
class LuckySpinPlay : public FullPlay {
protected:
    std::shared_ptr<RUVU::LuckySpinView> ShootIntoAChainOfFive() {
        RunToSecond(1);
        EnterGame();
        Settle();
        // The 4096 keeps the chain's 256 below the values whose repeated merge pays on its own.
        Load({{128, 64, 0, 0, 4096}, {0, 32, 0, 0, 0}, {0, 16, 0, 0, 0}, {0, 8, 0, 0, 0}}, 8);
        game().DataMgr->GameData->data.maxblockid = int64_t{1} << 20;
        t->app().audio().TakePlayed();
        const engine::Vector2 at = game().InPutMgr->ColumnPoint(1);
        t->Tap(at.x, at.y);
        maxCombo = 0;
        auto& dialogs = Master::SDialogManager::instance();
        for (int frame = 0; frame < 60 * 20 && !dialogs.HasDialog<RUVU::LuckySpinView>(); ++frame) {
            maxCombo = std::max(maxCombo, board().GetCombo());
            t->Frames(1);
        }
        EXPECT_GE(maxCombo, 5);
        return dialogs.GetDialog<RUVU::LuckySpinView>();
    }
    int Played(const std::vector<std::string>& played, const std::string& name) {
        return static_cast<int>(std::count(played.begin(), played.end(), name));
    }
    int64_t Atoms(RewardItemType type) { return Reward::RewardPresenter::Instance()->GetAtomCount(type); }
};

TEST_F(LuckySpinPlay, TheWheelSpinsAndItsPrizeIsPaidAsShownAndKept) {
    auto wheel = ShootIntoAChainOfFive();
    ASSERT_NE(wheel, nullptr);
    const int spins = game().DataMgr->GameData->data.luckyspincount;
    EXPECT_FALSE(Master::SPlayer::isRunning());
    const int64_t gold = Atoms(RewardItemType::Gold), cash = Atoms(RewardItemType::Cash);
    t->Seconds(RUVU::LuckySpinView::SpinWait + RUVU::GDSpinTools::AwardDelay + 0.2);
    EXPECT_FALSE(RUVU::LuckySpinView::isShowing());
    auto offer = Master::SDialogManager::instance().GetDialog<RUVU::MultipleRewardDialog>();
    ASSERT_NE(offer, nullptr);
    const double shown = std::stod(offer->contentPane()->GetChild("rewardText")->text().substr(1));
    const bool inGold = offer->contentPane()->GetController("c1")->selectedPage() == "gold";
    t->Seconds(2.5);
    TapChild(*offer->contentPane(), "btnNoThanks");
    Settle();
    const int64_t paid = inGold ? Atoms(RewardItemType::Gold) - gold : Atoms(RewardItemType::Cash) - cash;
    EXPECT_NEAR(paid / 10000.0, shown, 0.001) << "the plain prize, as shown";
    EXPECT_EQ(inGold ? Atoms(RewardItemType::Cash) - cash : Atoms(RewardItemType::Gold) - gold, 0);
    EXPECT_TRUE(Master::SPlayer::isRunning());
    const auto wheelSounds = t->app().audio().TakePlayed();
    for (const char* clip : {"转盘_转动2", "转盘_指针波动", "转盘奖励_确认奖励"}) EXPECT_GT(Played(wheelSounds, clip), 0) << clip;
    Shoot(4);
    EXPECT_EQ(Played(t->app().audio().TakePlayed(), "ShotCube"), 1) << "the game sounds again";

    const int64_t goldNow = Atoms(RewardItemType::Gold), cashNow = Atoms(RewardItemType::Cash);
    Relaunch();
    RunToSecond(1);
    EnterGame();
    EXPECT_EQ(game().DataMgr->GameData->data.luckyspincount, spins);
    EXPECT_EQ(Atoms(RewardItemType::Gold), goldNow);
    EXPECT_EQ(Atoms(RewardItemType::Cash), cashNow);
}

TEST_F(LuckySpinPlay, ADeclinedWheelPaysNothingTenSecondsLater) {
    auto wheel = ShootIntoAChainOfFive();
    ASSERT_NE(wheel, nullptr);
    const int64_t gold = Atoms(RewardItemType::Gold), cash = Atoms(RewardItemType::Cash);
    t->Seconds(1);
    TapChild(*wheel->contentPane(), "btnNoThanks");
    t->Seconds(10);
    EXPECT_FALSE(Master::SDialogManager::instance().hasAnyDialog());
    EXPECT_TRUE(Master::SPlayer::isRunning());
    EXPECT_EQ(Atoms(RewardItemType::Gold), gold);
    EXPECT_EQ(Atoms(RewardItemType::Cash), cash);
}

// The same chain without a high value elsewhere is a repeated merge of its 256: the first such
// award of an install is the skin chips' newbie reward.
class SkinChipPlay : public LuckySpinPlay {
protected:
    template <class Dialog>
    std::shared_ptr<Dialog> WaitFor(double seconds) {
        auto& dialogs = Master::SDialogManager::instance();
        for (int frame = 0; frame < seconds * 60 && !dialogs.HasDialog<Dialog>(); ++frame) t->Frames(1);
        return dialogs.GetDialog<Dialog>();
    }
    Redeem::SkinChipPresenter& skins() { return *Redeem::SkinChipPresenter::Instance(); }
};

TEST_F(SkinChipPlay, TheFirstRepeatedMergeGivesChipsOnceAndAFullSetIsExchanged) {
    using Redeem::GameOutType;
    RunToSecond(1);
    EnterGame();
    Settle();
    Load({{128, 64, 0, 0, 0}, {0, 32, 0, 0, 0}, {0, 16, 0, 0, 0}, {0, 8, 0, 0, 0}}, 8);
    game().DataMgr->GameData->data.maxblockid = int64_t{1} << 20;
    const engine::Vector2 at = game().InPutMgr->ColumnPoint(1);
    t->Tap(at.x, at.y);
    auto reward = WaitFor<Redeem::SkinChipRewardDialog>(20);
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(Master::SDialogManager::instance().HasDialog<RUVU::LuckySpinView>());
    const auto cards = reward->randomChipList();
    ASSERT_EQ(cards.size(), 3u) << "one skin of each game";
    t->Seconds(2 * Redeem::SkinChipRewardDialog::CardInterval + 0.5);
    EXPECT_TRUE(t->MatchesScreenshot("skin_chip_reward"));
    TapChild(*reward->contentPane(), "m_btnFree");
    TapChild(*reward->contentPane(), "m_btnFree");
    t->Seconds(1);
    for (const auto& card : cards)
        EXPECT_EQ(skins().GetCurRewardChipData(card.gameType, card.showEntry.skinChipId).curCount, 100000)
            << Redeem::GameName(card.gameType) << " booked once";
    EXPECT_TRUE(skins().finishNewGuideReward());

    // The guide points at the skin button; tapping there opens the collection, on the middle game.
    auto guide = WaitFor<Redeem::SkinChipGuideDialog>(2);
    ASSERT_NE(guide, nullptr);
    t->Seconds(Redeem::SkinChipGuideDialog::ShowDelay + 0.2);
    TapChild(*view().FairyComponent, "_SkinBtn");
    auto collection = WaitFor<Redeem::SkinChipDialog>(1);
    ASSERT_NE(collection, nullptr);
    EXPECT_FALSE(guide->isOpen());
    EXPECT_EQ(skins().guideId(), 1);
    EXPECT_EQ(collection->gameIndex(), 1);
    t->Seconds(0.5);  // the collection takes touches once it has shown
    EXPECT_TRUE(t->MatchesScreenshot("skin_chip_collection"));

    // A full set and a little more: the exchange takes exactly the need and keeps the account.
    const int64_t need = skins().GetSkinChipMeta(GameOutType::FF, 4)->maxVal();
    const int64_t before = skins().GetCurRewardChipData(GameOutType::FF, 4).curCount;
    skins().AddRewardChipCount(GameOutType::FF, 4, need + 5000, false);
    t->Frames(1);
    Redeem::SkinChipItem* card = nullptr;
    for (auto* item : collection->skinItems())
        if (item->entry().gameType == GameOutType::FF && item->entry().skinChipId == 4) card = item;
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->GetController("tabBtn")->selectedPage(), "redeem");
    t->Frames(2);
    TapChild(*card, "btnRedeem");
    auto input = WaitFor<Redeem::SkinChipInputDialog>(1);
    ASSERT_NE(input, nullptr);
    ui::GComponent& box = *input->contentPane()->GetChild("skinInput")->asCom();
    EXPECT_EQ(box.GetController("tabColor")->selectedPage(), "gray") << "an empty account box is grey";
    EXPECT_EQ(box.GetController("status")->selectedPage(), "blur");
    input->contentPane()->GetChildByPath("skinInput.input")->SetText("12ab");
    TapChild(*input->contentPane(), "m_ok");
    EXPECT_TRUE(input->isOpen()) << "a malformed account is refused";
    input->contentPane()->GetChildByPath("skinInput.input")->SetText("5566778899");
    t->Seconds(0.6);
    TapChild(*input->contentPane(), "m_ok");
    t->Frames(2);
    EXPECT_NE(Master::SDialogManager::instance().GetDialog<Redeem::SkinChipSuccessDialog>(), nullptr);
    EXPECT_EQ(skins().GetCurRewardChipData(GameOutType::FF, 4).curCount, before + 5000);
    ASSERT_EQ(skins().exchangeRecords().size(), 1u);
    EXPECT_EQ(skins().exchangeRecords()[0].account, "5566778899");

    Relaunch();
    RunToSecond(1);
    EnterGame();
    ASSERT_EQ(skins().exchangeRecords().size(), 1u);
    EXPECT_EQ(skins().GetCurRewardChipData(GameOutType::FF, 4).curCount, before + 5000);
}

// A skin's own claim: free once a day, then for a video; the cooldown and the daily limit say so.
TEST_F(SkinChipPlay, ASkinsClaimCoolsDownStopsForTheDayAndNoThanksBooksNothing) {
    using Redeem::GameOutType;
    RunToSecond(1);
    EnterGame();
    Settle();
    TapChild(*view().FairyComponent, "_SkinBtn");
    auto collection = WaitFor<Redeem::SkinChipDialog>(1);
    ASSERT_NE(collection, nullptr);
    t->Seconds(0.5);
    auto card = [&](int id) {
        for (auto* item : collection->skinItems())
            if (item->entry().gameType == GameOutType::FF && item->entry().skinChipId == id) return item;
        return static_cast<Redeem::SkinChipItem*>(nullptr);
    };
    auto lastTip = [] {
        auto& tips = Reward::BigTips::_bigTipsList();
        auto tip = tips.empty() ? nullptr : tips.back().lock();
        return tip ? tip->msg() : std::string();
    };

    // The day's free claim.
    TapChild(*card(6), "btnClaim");
    auto claim = WaitFor<Redeem::SkinChipRewardDialog>(1);
    ASSERT_NE(claim, nullptr);
    ASSERT_EQ(claim->randomChipList().size(), 1u);
    EXPECT_EQ(claim->contentPane()->GetController("free_state")->selectedPage(), "free");
    EXPECT_EQ(claim->contentPane()->GetController("tab_title")->selectedPage(), "more");
    const int64_t drawn = claim->randomChipList()[0].rewardChipCount;
    t->Seconds(0.5);
    TapChild(*claim->contentPane(), "m_btnFree");
    t->Seconds(1);
    EXPECT_EQ(skins().GetCurRewardChipData(GameOutType::FF, 6).curCount, drawn);
    EXPECT_EQ(Quarn::AdSdkPresenter::Instance()->GetValidAdCountResult(Quarn::SdkIdentify::ji_6).validFreeCount, 0)
        << "the free use is spent";
    t->Frames(2);
    TapChild(*card(6), "btnClaim");
    t->Frames(2);
    EXPECT_FALSE(Master::SDialogManager::instance().HasDialog<Redeem::SkinChipRewardDialog>());
    EXPECT_EQ(lastTip(), "Please wait for the cooldown");
    EXPECT_EQ(card(6)->GetChild("btnClaim")->asCom()->GetController("tab")->selectedPage(), "cooling");

    // The next claim needs the video; declining it books nothing and starts no cooldown.
    TapChild(*card(1), "btnClaim");
    claim = WaitFor<Redeem::SkinChipRewardDialog>(1);
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->contentPane()->GetController("free_state")->selectedPage(), "ad");
    t->Seconds(Redeem::SkinChipRewardDialog::NoThanksDelay + 0.5);
    TapChild(*claim->contentPane(), "noThanks");
    t->Seconds(1);
    EXPECT_FALSE(Master::SDialogManager::instance().HasDialog<Redeem::SkinChipRewardDialog>());
    EXPECT_EQ(skins().GetCurRewardChipData(GameOutType::FF, 1).curCount, 0);
    EXPECT_FALSE(skins().IsCooling(GameOutType::FF, 1));

    // At the day's limit the claim waits for tomorrow, cooldown over or not.
    skins().GetCurRewardChipData(GameOutType::FF, 1).dayVideoCount = skins().skinChipConfig().videoLimitCount;
    t->Seconds(1.1);
    EXPECT_EQ(card(1)->GetChild("btnClaim")->asCom()->GetController("tab")->selectedPage(), "limit");
    TapChild(*card(1), "btnClaim");
    t->Frames(2);
    EXPECT_FALSE(Master::SDialogManager::instance().HasDialog<Redeem::SkinChipRewardDialog>());
    EXPECT_EQ(lastTip(), "No more today, come back tomorrow");
}

// The skin button's portraits are the redeem games in their slots and follow a change of them.
TEST_F(SkinChipPlay, TheSkinButtonShowsTheRedeemGamesInTheirSlots) {
    RunToSecond(1);
    EnterGame();
    Settle();
    ui::GComponent& button = *view().FairyComponent->GetChild("_SkinBtn")->asCom();
    auto portraits = [&] {
        std::vector<std::string> urls;
        for (int i = 0; i < 3; ++i) urls.push_back(button.GetChild("role_" + std::to_string(i))->asLoader()->url());
        return urls;
    };
    auto slots = [] {
        std::vector<std::string> urls;
        for (Redeem::RedeemGameType game : Redeem::RedeemPresenter::Instance()->GetGameList())
            urls.push_back("ui://MainView/img_PF_" + Redeem::GameName(game));
        return urls;
    };
    EXPECT_EQ(portraits(), slots());
    Redeem::RedeemPresenter& redeem = *Redeem::RedeemPresenter::Instance();
    redeem.SetIsShowSelectGame(false);
    t->prefs().SetString(Redeem::DiamondIconManager::SelectMainGameIdKey, "LOL");
    redeem.OnChooseGameChanges();
    EXPECT_EQ(portraits(), (std::vector<std::string>{"ui://MainView/img_PF_FF", "ui://MainView/img_PF_LOL",
                                                     "ui://MainView/img_PF_RB"}));
}

// In test mode, with the panel's switch on, each card carries the testers' buttons, which change
// that one skin: chips added, the skin reset, its cooldown cut short.
TEST_F(SkinChipPlay, TheTestersCardButtonsChangeOnlyTheirSkin) {
    RunToSecond(1);
    EnterGame();
    Settle();
    Master::Util::SetIsTestMode(true);
    skins().ShowSkinAddCountTest = true;
    TapChild(*view().FairyComponent, "_SkinBtn");
    auto collection = WaitFor<Redeem::SkinChipDialog>(1);
    ASSERT_NE(collection, nullptr);
    t->Seconds(0.5);
    Redeem::SkinChipItem* shown = nullptr;  // the first card of the selected game's list
    for (auto* item : collection->skinItems())
        if (!shown && item->entry().gameType == Redeem::GameOutType::FF) shown = item;
    ASSERT_NE(shown, nullptr);
    Redeem::SkinChipItem& card = *shown;
    const Redeem::GameOutType game = card.entry().gameType;
    const int id = card.entry().skinChipId;
    ui::GList& buttons = *card.GetChild("testList")->asList();
    ASSERT_TRUE(buttons.visible());
    EXPECT_TRUE(t->MatchesScreenshot("skin_chip_test_buttons"));
    auto tap = [&](const std::string& title) {
        for (int i = 0; i < buttons.numItems(); ++i)
            if (buttons.GetChildAt(i)->text() == title) {
                ui::GObject& button = *buttons.GetChildAt(i);
                const engine::Vector2 at = button.LocalToGlobal({button.width() / 2, button.height() / 2});
                t->Tap(at.x, at.y);
                t->Frames(2);
                return;
            }
        ADD_FAILURE() << "no test button " << title;
    };
    const int64_t other = skins().GetCurRewardChipData(game, id + 1).curCount;
    tap("+5");
    tap("+0.1");
    EXPECT_EQ(skins().GetCurRewardChipData(game, id).curCount, 51000);
    skins().AddRewardChipCount(game, id, 1000, true);
    tap("-60s");
    EXPECT_EQ(skins().CoolingLeft(game, id), 240);
    tap("+0");
    EXPECT_EQ(skins().GetCurRewardChipData(game, id).curCount, 0);
    EXPECT_FALSE(skins().IsCooling(game, id));
    EXPECT_EQ(skins().GetCurRewardChipData(game, id + 1).curCount, other);

    skins().ShowSkinAddCountTest = false;
    card.Refresh();
    EXPECT_FALSE(buttons.visible());
    Master::Util::SetIsTestMode(false);
}

}  // namespace
}  // namespace startup_test
