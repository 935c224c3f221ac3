#include "ops/sim/BotPlayer.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include "facade/QuarnSDK.h"
#include "game/board/BoardMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/GameMgr.h"
#include "game/board/PropMgr.h"
#include "game/views/LuckySpinView.h"
#include "presenter/dialog/SDialogManager.h"
#include "presenter/runtime/SPlayer.h"
#include "sdk/ad/AdSdkPresenter.h"
#include "ui/GRoot.h"

namespace ops {
namespace {

using Quarn::QuarnSDK;
constexpr int kRows = 7, kColumns = 5, kPlayRows = 6;
// A shot's dialogs and their animations end well within two minutes of game time.
constexpr int kQuietFrames = 60 * 120;
// A new-block award is queued half a second after the chain.
constexpr int kAwardDelayFrames = 40;
// A dialog plays its reward out before it closes; one still open five seconds after a press is pressed
// again.
constexpr int kPressAgainFrames = 300;
// A video offer shows its "no thanks" after two seconds; one still without it is a free offer.
constexpr int kFreeOfferFrames = 180;
// Balance points per player, for the bands.
constexpr int64_t kBalancePoints = 50;

using Values = std::array<std::array<int64_t, kColumns>, kRows>;

// What the bot sees and counts while it plays.
class Bot {
public:
    Bot(BotBoard& board, const SimSettings& settings, uint64_t seed)
        : board_(board), settings_(settings), random_(seed ^ 0x9e3779b97f4a7c15ULL) {
        WrapDialogs();
        board_.game().PropMgr->onPlayProp = [this](int kind) { lastProp_ = kind; };
    }
    ~Bot() {
        QuarnSDK::dialogs() = original_;
        board_.game().PropMgr->onPlayProp = nullptr;
    }
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    PlayerRow Play(int64_t player);

private:
    void WrapDialogs();
    Values Read();
    int Aim(const Values& values);
    void Quiet(int atLeast);
    bool Answer(Master::SDialog& dialog, bool watch, int age);
    bool Watch() {
        if (settings_.videos == VideoPolicy::Always) return true;
        if (settings_.videos == VideoPolicy::Never) return false;
        return std::uniform_int_distribution<int>(0, 1)(random_) == 1;
    }

    BotBoard& board_;
    const SimSettings& settings_;
    std::mt19937_64 random_;
    Quarn::QuarnSDK::Dialogs original_;
    PlayerRow row_;
    int lastProp_ = -1;
};

// The facade's openers, counted on the way through. A dialog this build lacks still lets the game run on.
void Bot::WrapDialogs() {
    auto& dialogs = QuarnSDK::dialogs();
    original_ = dialogs;
    auto& v = row_.values;
    dialogs.multipleReward = [this, &v](const RUVU::MultipleRewardData& data) {
        if (data.view == "BLOCK" && !data.isnew) ++v[data.AwardType == RUVU::LucyAwardType::Gold ? OfferedGold : OfferedDiamonds];
        if (original_.multipleReward) original_.multipleReward(data);
    };
    dialogs.newBlock = [this, &v](RUVU::NewBlockData& data) {
        ++v[OfferedNewBlock];
        if (original_.newBlock) original_.newBlock(data);
        else Master::SPlayer::SetIsRunning(true);
    };
    dialogs.skinChipReward = [this, &v] {
        ++v[OfferedSkin];
        if (original_.skinChipReward) original_.skinChipReward();
    };
    dialogs.luckySpin = [this, &v](RUVU::LuckySpinData& data) {
        ++v[OfferedSpin];
        ++v[Spins];
        if (original_.luckySpin) original_.luckySpin(data);
        else Master::SPlayer::SetIsRunning(true);
    };
    dialogs.gameOver = [this, &v](RUVU::GameOverData& data) {
        ++v[GamesLost];
        if (original_.gameOver) original_.gameOver(data);
    };
}

Values Bot::Read() {
    Values values{};
    const RUVU::BlockGrid& grid = board_.game().BoardMgr->GetBlockArray();
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (grid[r][c]) values[r][c] = grid[r][c]->GetBlockType();
    return values;
}

// Greedy: the column where the block lands beside the most equal values, the emptier on a tie.
int Bot::Aim(const Values& values) {
    const auto& waiting = board_.game().BoardMgr->GetControlBlock();
    const int64_t value = waiting ? waiting->GetBlockType() : 0;
    std::array<int, kColumns> score{};
    for (int c = 0; c < kColumns; ++c) {
        int landing = 0;
        for (int r = kPlayRows - 1; r >= 0; --r)
            if (values[r][c]) {
                landing = r + 1;
                break;
            }
        if (landing == kPlayRows) {
            score[c] = values[kPlayRows - 1][c] == value ? 10 : -1000;
            continue;
        }
        int equal = 0;
        if (landing > 0 && values[landing - 1][c] == value) ++equal;
        if (c > 0 && values[landing][c - 1] == value) ++equal;
        if (c + 1 < kColumns && values[landing][c + 1] == value) ++equal;
        score[c] = 10 * equal + (kPlayRows - landing);
    }
    std::vector<int> open;
    for (int c = 0; c < kColumns; ++c)
        if (score[c] > -1000) open.push_back(c);
    if (open.empty()) return std::uniform_int_distribution<int>(0, kColumns - 1)(random_);
    if (settings_.aim == AimPolicy::Random)
        return open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(random_)];
    return static_cast<int>(std::max_element(score.begin(), score.end()) - score.begin());
}

Master::SDialog* TopDialog() {
    ui::GRoot* root = ui::GRoot::inst();
    for (int i = root ? root->numChildren() - 1 : -1; i >= 0; --i)
        if (auto* dialog = dynamic_cast<Master::SDialog*>(root->GetChildAt(i).get()); dialog && dialog->isOpen())
            return dialog;
    return nullptr;
}

ui::GObject* Usable(Master::SDialog& dialog, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        ui::GObject* button = dialog.contentPane() ? dialog.contentPane()->GetChildByPath(name).get() : nullptr;
        if (button && button->visible() && button->touchable()) return button;
    }
    return nullptr;
}

// The video button when the policy watches; otherwise the way out a player takes without one, or a
// free offer's claim once it is clear there is no other. False when there is nothing to press yet.
bool Bot::Answer(Master::SDialog& dialog, bool watch, int age) {
    ui::GObject* button = watch ? Usable(dialog, {"btnAd", "_GameOverBtn", "m_btnVideo"}) : nullptr;
    // The skin-chip reward's free claim is taken as a player would; its guide goes on by its mask.
    if (!button) button = Usable(dialog, {"_btnNoThanks", "btnNoThanks", "_Yes", "_CloseBtn", "m_btnFree", "noThanks", "mask.area"});
    if (!button && age >= kFreeOfferFrames) button = Usable(dialog, {"btnAd"});
    if (button) button->onClick.Call(button);
    else if (age >= kFreeOfferFrames) Master::SDialogManager::instance().PressBack();
    return button || age >= kFreeOfferFrames;
}

// Steps until no chain, prop or dialog is left, answering each dialog as it opens: the video choice
// is made once per dialog.
void Bot::Quiet(int atLeast) {
    auto& dialogs = Master::SDialogManager::instance();
    RUVU::GameMgr& game = board_.game();
    Master::SDialog* current = nullptr;
    int openedAt = 0, pressedAt = -kPressAgainFrames;
    bool watch = false;
    for (int frame = 0; frame < kQuietFrames; ++frame) {
        if (Master::SDialog* top = TopDialog()) {
            if (top != current) {
                current = top;
                openedAt = frame;
                pressedAt = -kPressAgainFrames;
                watch = Watch();
            }
            // The wheel spins by itself; its prize comes in a dialog of its own, answered as any other.
            const bool wheel = dynamic_cast<RUVU::LuckySpinView*>(top) != nullptr;
            if (!wheel && frame - pressedAt >= kPressAgainFrames && Answer(*top, watch, frame - openedAt)) pressedAt = frame;
            board_.app().Step();
            continue;
        }
        current = nullptr;   // the same dialog object opens again for the next offer
        if (frame >= atLeast && !dialogs.hasWaitingDialog() && !game.BoardMgr->IsEliminate() && !game.PropMgr->IsProp())
            return;
        board_.app().Step();
    }
    throw std::runtime_error("the board did not come to rest");
}

PlayerRow Bot::Play(int64_t player) {
    row_.player = player;
    auto& v = row_.values;
    v[ShotsTo512] = v[ShotsTo2048] = v[ShotsTo4K] = -1;
    const int64_t every = std::max<int64_t>(1, settings_.shots / kBalancePoints);
    RUVU::DataMgr& data = *board_.game().DataMgr;
    Quiet(0);
    for (int64_t shot = 1; shot <= settings_.shots; ++shot) {
        const int64_t announced = data.MainData.awardmaxid;
        lastProp_ = -1;
        board_.Shoot(Aim(Read()));
        if (lastProp_ >= 0) ++v[PropsLevelUp + lastProp_];
        Quiet(data.MainData.awardmaxid != announced ? kAwardDelayFrames : 0);
        ++v[Shots];
        for (const auto& line : Read())
            for (int64_t value : line) v[HighestBlock] = std::max(v[HighestBlock], value);
        for (auto [column, target] : {std::pair{ShotsTo512, 512}, {ShotsTo2048, 2048}, {ShotsTo4K, 4096}})
            if (v[column] < 0 && v[HighestBlock] >= target) v[column] = shot;
        if (shot % every == 0 || shot == settings_.shots)
            row_.balances.push_back({shot, std::llround(QuarnSDK::Gold()), std::llround(QuarnSDK::Diamid() * 100)});
    }
    v[Gold] = std::llround(QuarnSDK::Gold());
    v[Diamonds] = std::llround(QuarnSDK::Diamid());
    const auto* ads = Quarn::AdSdkPresenter::Instance();
    using Quarn::SdkIdentify;
    const std::pair<Column, SdkIdentify> taken[] = {{TakenNewBlock, SdkIdentify::ji_2}, {TakenDiamonds, SdkIdentify::ji_1},
                                                    {TakenGold, SdkIdentify::ji_0},     {TakenSkin, SdkIdentify::ji_6},
                                                    {TakenSpin, SdkIdentify::ji_5},     {TakenRevive, SdkIdentify::ji_3}};
    for (auto [column, id] : taken) v[column] = ads->GetTotalCount(id, Quarn::UsedType::AD);
    v[Videos] = ads->totalRewardAdPlayCount();
    return row_;
}

}  // namespace

uint64_t PlayerSeed(uint64_t seed, int64_t player) {
    // splitmix64: neighbouring players get unrelated seeds.
    uint64_t z = seed + 0x9e3779b97f4a7c15ULL * static_cast<uint64_t>(player + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

PlayerRow PlayBot(const BotBoardFactory& factory, const SimSettings& settings, int64_t player) {
    const uint64_t seed = PlayerSeed(settings.seed, player);
    std::unique_ptr<BotBoard> board = factory({seed, settings.assetsDir});
    Bot bot(*board, settings, seed);
    return bot.Play(player);
}

}  // namespace ops
