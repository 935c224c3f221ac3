// The target games: the player's choice, the presets by the main-push game, and their cards.
#include <algorithm>

#include "icon_theme/DiamondIconManager.h"
#include "presenter/util/Util.h"
#include "redeem/RedeemPresenter.h"

namespace Redeem {
namespace {

using G = RedeemGameType;

// Ids match as stored, in capitals: a lower-case "rb" is no preset's game and gets the default.
std::array<RedeemGameType, 3> PresetFor(const std::string& mainPush) {
    // Each preset reads left, middle, right and puts the main-push game in the middle, where
    // SubmitSelection also puts a player's first choice.
    if (mainPush == "RB") return {G::ML, G::RB, G::FF};
    if (mainPush == "FF") return {G::ML, G::FF, G::RB};
    if (mainPush == "ML") return {G::FF, G::ML, G::RB};
    // FF, RB and ML have returned by now, so the game found here cannot repeat the FF and RB set
    // around it.
    if (auto game = GameByName(mainPush); game && GameName(*game) == mainPush) return {G::FF, *game, G::RB};
    return {G::ML, G::FF, G::RB};
}

bool Contains(const std::array<RedeemGameType, 3>& slots, RedeemGameType t) {
    return std::find(slots.begin(), slots.end(), t) != slots.end();
}

}  // namespace

std::vector<RedeemGameType> RedeemPresenter::DefaultGameType() { return {G::LOL, G::FF, G::RB}; }

std::vector<RedeemGameType> RedeemPresenter::AllRedeemGameTypes() {
    std::vector<RedeemGameType> all = {G::FF, G::RB, G::PM, G::ML, G::LOL, G::BS, G::LM, G::CC, G::CD};
    if (Master::Util::IsIOS()) std::erase(all, G::BS);
    return all;
}

// Empty slots take, left to right, the last default not shown yet.
std::array<RedeemGameType, 3> RedeemPresenter::GetGameList() const {
    // The braces zero the slots, and 0 is what marks a slot as empty below.
    std::array<RedeemGameType, 3> slots{};
    if (_data->isShowSelectGame) {
        for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = static_cast<RedeemGameType>(_data->selectGameList[i]);
    } else {
        slots = PresetFor(DiamondIconManager::mainPushGameId());
    }
    const std::vector<RedeemGameType> defaults = DefaultGameType();
    // Each filled slot counts as shown for the next one. A stored {0, ML, 0} gives RB on the left
    // and then FF on the right, so the result is {RB, ML, FF}.
    for (RedeemGameType& slot : slots) {
        if (static_cast<int>(slot) != 0) continue;
        auto missing = std::find_if(defaults.rbegin(), defaults.rend(), [&](RedeemGameType t) { return !Contains(slots, t); });
        slot = missing != defaults.rend() ? *missing : G::LOL;
    }
    return slots;
}

// The configuration is keyed by the game's number as decimal text. A game without an entry there
// still gets its type and index, and the other fields keep their defaults.
GameShowEntry RedeemPresenter::GetGameShowEntry(RedeemGameType t) {
    GameShowEntry entry;
    entry.type = t;
    entry.index = static_cast<int>(t);
    const auto& games = redeemConfig().gameList;
    if (auto found = games.find(std::to_string(entry.index)); found != games.end()) {
        entry.id = found->second.id;
        entry.banner = found->second.banner;
        entry.style = found->second.style;
    }
    return entry;
}

std::vector<GameShowEntry> RedeemPresenter::GetGameShowList() const {
    std::vector<GameShowEntry> entries;
    for (RedeemGameType t : GetGameList()) entries.push_back(GetGameShowEntry(t));
    return entries;
}

std::vector<GameShowEntry> RedeemPresenter::GetAllGameShowList() const {
    std::vector<GameShowEntry> entries;
    for (RedeemGameType t : AllRedeemGameTypes()) entries.push_back(GetGameShowEntry(t));
    return entries;
}

// Numbers above 0 count as chosen games; 0 is an empty slot.
int RedeemPresenter::selectGameCount() const {
    return static_cast<int>(std::count_if(_data->selectGameList.begin(), _data->selectGameList.end(), [](int t) { return t > 0; }));
}

bool RedeemPresenter::HasSelectGame(RedeemGameType t) const {
    return std::find(_data->selectGameList.begin(), _data->selectGameList.end(), static_cast<int>(t)) !=
           _data->selectGameList.end();
}

// The first choice goes in the middle, the next ones left and then right.
ResultCode RedeemPresenter::SubmitSelection(RedeemGameType t) {
    static constexpr std::array<std::size_t, 3> SlotByCount = {1, 0, 2};
    // The count alone picks the slot: 0 gives index 1, 1 gives index 0 and 2 gives index 2. This
    // holds as long as the list is filled in this order and emptied as a whole.
    const int count = selectGameCount();
    if (count < 3) _data->selectGameList[SlotByCount[static_cast<std::size_t>(count)]] = static_cast<int>(t);
    Dirty();
    return ResultCode::Ok;
}

// The isShowSelectGame flag stays as it is. While it is set, GetGameList fills the three empty
// slots as {RB, FF, LOL}.
void RedeemPresenter::ClearSelectGameData_Test() {
    _data->selectGameList = {0, 0, 0};
    Dirty();
}

}  // namespace Redeem
