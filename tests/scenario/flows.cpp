#include "flows.h"

#include <map>

#include <nlohmann/json.hpp>

#include "app/startup/LoadingSceneUI.h"
#include "game/board/GameData.h"
#include "game/views/GameOverView.h"
#include "game/views/SettleAwardView.h"
#include "presenter/util/Base64.h"
#include "redeem/RedeemData.h"
#include "redeem/RedeemGuideDialog.h"
#include "redeem/RedeemGuideRewardDialogs.h"
#include "redeem/RedeemInputDialog.h"
#include "redeem/RedeemPresenter.h"
#include "redeem/RedeemTypes.h"
#include "reward/ledger/RewardData.h"
#include "reward/multiple/MultipleRewardDialog.h"
#include "skin_chip/SkinChipData.h"
#include "skin_chip/SkinChipInputDialog.h"
#include "skin_chip/SkinChipPresenter.h"
#include "skin_chip/SkinChipRewardDialog.h"

namespace flow_test {
namespace {

using Values = std::vector<std::vector<int64_t>>;
using Reward::RewardItemType;

template <class Record>
void Put(Rows& rows, const Record& record) {
    rows["__Option_" + std::string(Record::QualifiedName)] = Master::Base64::Encode(nlohmann::json(record).dump());
}

// A player who has been here before: consent given, a game chosen, the welcome gift and the tour done.
struct Player {
    RUVU::GameData game;
    Reward::RewardData ledger;
    Redeem::RedeemData redeem;
    Redeem::SkinChipData skins;

    Player(const Values& board, int64_t waiting, int64_t highest) {
        game.types.assign(7, std::vector<int64_t>(5, 0));
        for (std::size_t row = 0; row < board.size(); ++row)
            for (std::size_t column = 0; column < board[row].size(); ++column) game.types[row][column] = board[row][column];
        game.controltype = waiting;
        game.maxblockid = highest;
        int64_t level = 0;
        while ((int64_t{1} << (level + 1)) <= highest) ++level;
        game.awardid = level;
        game.blockawaditemid = {level, level + 1, level + 2, level + 3};
        game.topblockisreserve = {0, 0, 0, 0};
        game.isfrcombine = true;
        game.isfspin = true;
        game.gamecount = 1;
        ledger.items = {{RewardItemType::Gold, 1000 * 10000}, {RewardItemType::Cash, 20 * 10000}};
        redeem.guideId = Redeem::RedeemGuideDialog::DoneStep;
        redeem.isReceiveGuideVal = true;
        redeem.selectGameList = {0, static_cast<int>(Redeem::RedeemGameType::FF), 0};
        skins.guideId = 1;
        skins.finishGuideReward = true;
    }
    Rows Store() const {
        Rows rows;
        rows[app::LoadingSceneUI::EnterAgreeKey] = "1";
        rows[app::LoadingSceneUI::EnterGameCountKey] = "3";
        Put(rows, game);
        Put(rows, ledger);
        Put(rows, redeem);
        Put(rows, skins);
        return rows;
    }
};

// Takes every award the action offers, each by its video where it has one, and waits until the
// action has been committed and the board rests.
void TakeAwards(FlowRun& run) {
    std::map<const void*, int> seen;  // frames each dialog has been open
    auto& dialogs = Master::SDialogManager::instance();
    // Once the dialog has shown, as a player would; again every few seconds while it stays.
    auto answer = [&](auto dialog, const char* button) {
        if (!dialog || !dialog->isOpen()) return;
        const int frames = seen[dialog.get()]++;
        if (frames % 180 == 45) run.TapChild(*dialog->contentPane(), button);
    };
    run.Settle([&] {
        answer(dialogs.GetDialog<RUVU::MultipleRewardDialog>(), "btnAd");
        answer(dialogs.GetDialog<RUVU::SettleAwardView>(), "_Yes");
        answer(dialogs.GetDialog<Redeem::SkinChipRewardDialog>(), "m_btnFree");
    });
}

Flow Shot(std::string name, Values board, int64_t waiting, int64_t highest, int column,
          const std::function<void(Player&)>& adjust = {}) {
    Player player(board, waiting, highest);
    if (adjust) adjust(player);
    return {std::move(name), [player] { return player.Store(); },
            [column](FlowRun& run) {
                run.Begin();
                run.Shoot(column);
                TakeAwards(run);
            }};
}

// Nothing merges, and no small value fits the row above the launch row once its last cell is taken.
Values Jammed() {
    Values board;
    for (int64_t row = 0; row < 5; ++row) board.push_back({2 << row % 2, 4 >> row % 2, 2 << row % 2, 4 >> row % 2, 2 << row % 2});
    board.push_back({128, 256, 128, 256, 0});
    return board;
}

Flow Revive() {
    const Player player(Jammed(), 512, 1 << 20);
    return {"Revive", [player] { return player.Store(); }, [](FlowRun& run) {
                run.Shoot(4);
                auto over = run.WaitFor<RUVU::GameOverView>(10);
                run.Seconds(1);
                run.Begin();
                run.TapChild(*over->contentPane(), "_GameOverBtn");
                run.Settle();
            }};
}

// A player with `adjust` applied, resting on a small board.
Player Resting(const std::function<void(Player&)>& adjust) {
    Player player({{2, 4, 8, 0, 0}}, 16, 1 << 20);
    adjust(player);
    return player;
}

Flow SkinChipClaim() {
    const Player player = Resting([](Player&) {});
    return {"SkinChipClaim", [player] { return player.Store(); }, [](FlowRun& run) {
                Redeem::SkinChipRewardInfo claim;
                claim.isSingleClaim = true;
                claim.gameType = Redeem::GameOutType::FF;
                claim.showEntry = Redeem::SkinChipPresenter::Instance()->GetSkinChipShowEntry(Redeem::GameOutType::FF, 4);
                Redeem::SkinChipRewardDialog::OpenDialog(claim);
                run.Seconds(3);
                run.Begin();
                run.TapChild(*run.WaitFor<Redeem::SkinChipRewardDialog>(1)->contentPane(), "m_btnVideo");
                run.Settle();
            }};
}

// Types an account into the input the dialog opened with and presses Return.
void SubmitAccount(FlowRun& run, const Master::SDialog& input) {
    run.Seconds(1);
    run.TapChild(*input.contentPane(), "skinInput.input");
    run.Type("5566778899");
    run.Begin();
    run.Key("Return");
    run.Settle();
}

Flow SkinChipExchange() {
    const Player player = Resting([](Player& p) { p.skins.skinDatas["FF_4"].curCount = 1'000'000'000; });
    return {"SkinChipExchange", [player] { return player.Store(); }, [](FlowRun& run) {
                auto& skins = *Redeem::SkinChipPresenter::Instance();
                SubmitAccount(run, *Redeem::SkinChipInputDialog::OpenDialog(skins.GetSkinChipShowEntry(Redeem::GameOutType::FF, 4)));
            }};
}

Flow CashOut() {
    const Player player = Resting([](Player& p) { p.ledger.items[RewardItemType::Gold] = 60000 * 10000; });
    return {"CashOut", [player] { return player.Store(); }, [](FlowRun& run) {
                const Redeem::RedeemShowEntry entry = *Redeem::RedeemPresenter::Instance()->GetRedeemShowEntry(4);
                SubmitAccount(run, *Redeem::RedeemInputDialog::OpenDialog(entry, Redeem::RedeemGameType::FF));
            }};
}

// The welcome gift comes by itself to a player who has chosen a game and not yet taken it.
Flow Gift() {
    const Player player = Resting([](Player& p) {
        p.redeem.isReceiveGuideVal = false;
        p.redeem.guideId = 0;
    });
    return {"Gift", [player] { return player.Store(); }, [](FlowRun& run) {
                auto gift = run.WaitFor<Redeem::RedeemGuideRewardDialogs>(10);
                run.Seconds(1);
                run.Begin();
                run.TapChild(*gift->contentPane(), "btnClaim");
                run.Settle();
            }};
}

}  // namespace

Rows ReturningPlayer() { return Resting([](Player&) {}).Store(); }

std::vector<Flow> AllFlows() {
    return {
        // Side by side: the pair merges into the cell the shot landed in.
        Shot("Pair", {{0, 2, 0, 0, 0}}, 2, 16, 2),
        // Up the column and along the top: seven merges, and 256 and 512 are new.
        Shot("ComboOfSevenWithNewBlocks", {{128, 256, 0, 0, 0}, {64}, {32}, {16}, {8}, {4}}, 4, 256, 0),
        // The first repeated merge of a high block pays skin chips.
        Shot("FirstRepeatedMerge", {{128, 64, 0, 0, 0}, {0, 32}, {0, 16}, {0, 8}}, 8, 1 << 20, 1,
             [](Player& p) { p.game.isfrcombine = false; }),
        // Four merges, nothing new and nothing near the highest block: the lucky wheel, its prize
        // taken by video.
        Shot("LuckyWheelPrize", {{32, 0, 0, 0, 4096}, {16}, {8}, {4}}, 4, 1 << 20, 0),
        // The tenth shot fills the power bar: a prop plays and its merges resolve.
        Shot("Prop", {{2, 4, 8, 16, 32}, {64, 128, 0, 256, 512}}, 1024, 1 << 20, 2, [](Player& p) { p.game.gamepower = 9; }),
        Revive(),
        SkinChipClaim(),
        SkinChipExchange(),
        Gift(),
        CashOut(),
    };
}

}  // namespace flow_test
