#include "skin_chip/SkinChipPresenter.h"

#include <algorithm>

#include "presenter/option/SDataManager.h"
#include "presenter/runtime/SPlayer.h"
#include "presenter/util/Util.h"
#include "sdk/ab/CoreDataPresenter.h"
#include "skin_chip/SkinChipEventTrack.h"

namespace Redeem {
namespace {

constexpr int64_t ClaimMargin = 1000;  // a tenth of a chip
constexpr int NewSkinFrom = 6;

const std::vector<SkinChipPresenter::SkinChipMeta> kNone;

// The game clock, which also starts the days whose claims the cooldown spaces out.
int64_t ClaimClock() {
    const int64_t now = Master::SPlayer::curTime();
    return now > 0 ? now : Master::Util::localTimeStamp();
}

}  // namespace

SkinChipPresenter::RedeemGames& SkinChipPresenter::redeemGames() {
    static RedeemGames games;
    return games;
}

void SkinChipPresenter::SetRedeemGames(RedeemGames games) { redeemGames() = std::move(games); }

void SkinChipPresenter::OnInit() {
    _option = &Master::SDataManager::GetOption<SkinChipData>();
    _data = &_option->data;
}

void SkinChipPresenter::OnNewDay() {
    for (auto& [key, skin] : _data->skinDatas) {
        skin.rewardTime = 0;
        skin.dayVideoCount = 0;
    }
    Changed();
}

void SkinChipPresenter::Changed() {
    _option->SetDirty(true);
    listener.EmitEvent(EventType::OnSkinChipCountChange);
}

std::vector<GameOutType> SkinChipPresenter::AllGameTypes() const {
    const GameList games = redeemGames().gameList();
    return {games.begin(), games.end()};
}

const Quarn::SkinChipConfig& SkinChipPresenter::skinChipConfig() const {
    return Quarn::CoreDataPresenter::GameCoreConfig()->skinChip;
}

const std::vector<SkinChipPresenter::SkinChipMeta>& SkinChipPresenter::GetSkinChipListMeta(GameOutType t) const {
    const Quarn::SkinChipConfig& c = skinChipConfig();
    switch (t) {
    case GameOutType::ML: return c.gameML;
    case GameOutType::FF: return c.gameFF;
    case GameOutType::RB: return c.gameRB;
    case GameOutType::LOL: return c.gameLOL;
    case GameOutType::PM: return c.gamePM;
    case GameOutType::BS: return c.gameBS;
    case GameOutType::LM: return c.gameLM;
    case GameOutType::CC: return c.gameCC;
    case GameOutType::CD: return c.gameCD;
    default: LogDebug("gameType:null"); return kNone;
    }
}

const SkinChipPresenter::SkinChipMeta* SkinChipPresenter::GetSkinChipMeta(GameOutType t, int id) const {
    const auto& list = GetSkinChipListMeta(t);
    return id >= 1 && static_cast<std::size_t>(id) <= list.size() ? &list[static_cast<std::size_t>(id - 1)] : nullptr;
}

// Stored data of the preset game lists keeps the keys it was written under.
std::string SkinChipPresenter::SkinKey(GameOutType t, int id) const {
    std::string game = GameName(t) + "_";
    if (!redeemGames().isShowSelectGame()) {
        if (t == GameOutType::ML) game = "LOL_";
        else if (t == GameOutType::LOL) game = "LOL_NEW_";
    }
    return game + std::to_string(id);
}

SkinData& SkinChipPresenter::GetCurRewardChipData(GameOutType t, int id) {
    const std::string key = SkinKey(t, id);
    auto found = _data->skinDatas.find(key);
    if (found != _data->skinDatas.end()) return found->second;
    _option->SetDirty(true);
    return _data->skinDatas[key];
}

// In whole atoms, so a set is complete (10000) exactly when its chips reach the need.
int64_t SkinChipPresenter::GetCurProgress(GameOutType t, int id) {
    const SkinChipMeta* meta = GetSkinChipMeta(t, id);
    const int64_t need = meta ? meta->maxVal() : 0;
    if (need <= 0) return 0;
    const int64_t count = std::max<int64_t>(GetCurRewardChipData(t, id).curCount, 0);
    return count / need * 10000 + count % need * 10000 / need;
}

int64_t SkinChipPresenter::minSkinChipProgress() {
    int64_t least = NoSkins;
    for (GameOutType t : AllGameTypes())
        for (const SkinChipMeta& meta : GetSkinChipListMeta(t)) least = std::min(least, GetCurProgress(t, meta.id));
    return least;
}

int SkinChipPresenter::GetStepIndex(double ratio) const {
    const auto& steps = skinChipConfig().stepList;
    int index = 0;
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (ratio >= static_cast<double>(steps[i])) index = static_cast<int>(i);
    return index;
}

// A claim whose draw came to nothing spends neither the cooldown nor one of the day's claims.
void SkinChipPresenter::AddRewardChipCount(GameOutType t, int id, int64_t rewardChipCount, bool isClaim) {
    SkinData& skin = GetCurRewardChipData(t, id);
    skin.curCount += rewardChipCount;
    if (isClaim && rewardChipCount > 0) {
        skin.rewardTime = ClaimClock() + ClaimCooldown;
        skin.dayVideoCount += 1;
    }
    Changed();
    SkinChipEventTrack::OnSkinChipReward(skin.curCount, t, id);
}

bool SkinChipPresenter::IsVideoLimit(GameOutType t, int id, bool log) {
    const bool limit = GetCurRewardChipData(t, id).dayVideoCount >= skinChipConfig().videoLimitCount;
    if (log && limit) LogDebug("video limit " + SkinKey(t, id));
    return limit;
}

int64_t SkinChipPresenter::CoolingLeft(GameOutType t, int id) {
    return std::clamp<int64_t>(GetCurRewardChipData(t, id).rewardTime - ClaimClock(), 0, ClaimCooldown);
}

bool SkinChipPresenter::IsCooling(GameOutType t, int id) { return CoolingLeft(t, id) > 0; }

ResultCode SkinChipPresenter::CheckRedeemOk(GameOutType t, int id) {
    return HasSkinChipOut(t, id) ? ResultCode::Ok : ResultCode::NotEnoughSkinChip;
}

bool SkinChipPresenter::HasSkinChipOut(GameOutType t, int id) { return GetCurProgress(t, id) >= 10000; }

bool SkinChipPresenter::CostSkinChip(GameOutType t, int id, const std::string& account) {
    if (!HasSkinChipOut(t, id)) return false;
    GetCurRewardChipData(t, id).curCount -= GetSkinChipMeta(t, id)->maxVal();
    _data->exchangeRecords.push_back({static_cast<int>(t), id, account, Master::Util::localTimeStamp()});
    Changed();
    return true;
}

SkinChipShowEntry SkinChipPresenter::GetSkinChipShowEntry(GameOutType t, int id) {
    SkinChipShowEntry entry;
    entry.gameType = t;
    entry.skinChipId = id;
    const SkinChipMeta* meta = GetSkinChipMeta(t, id);
    if (!meta) return entry;
    const SkinData& skin = GetCurRewardChipData(t, id);
    entry.gameIcon = "ui://SkinChip/" + meta->card;
    entry.itemGameIcon = "ui://SkinChip/" + meta->icon;
    entry.name = meta->name;
    entry.info = meta->msg;
    entry.curCount = skin.curCount;
    entry.maxCount = meta->maxVal();
    entry.progress = entry.maxCount > 0 ? static_cast<double>(entry.curCount / entry.maxCount) : 0;
    entry.rewardTime = skin.rewardTime;
    entry.level = meta->level;
    entry.isClaimLimit = entry.curCount >= entry.maxCount - ClaimMargin;
    entry.index = meta->id + (meta->id < NewSkinFrom ? 10000 : 0);
    return entry;
}

std::vector<SkinChipShowEntry> SkinChipPresenter::GetSkinChipShowList(GameOutType t) {
    std::vector<SkinChipShowEntry> list;
    for (const SkinChipMeta& meta : GetSkinChipListMeta(t)) list.push_back(GetSkinChipShowEntry(t, meta.id));
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    return list;
}

std::vector<std::vector<SkinChipShowEntry>> SkinChipPresenter::GetAllSkinChipShowList() {
    std::vector<std::vector<SkinChipShowEntry>> lists;
    for (GameOutType t : AllGameTypes()) lists.push_back(GetSkinChipShowList(t));
    return lists;
}

void SkinChipPresenter::SetGuideId(int value) {
    if (_data->guideId == value) return;
    _data->guideId = value;
    _option->SetDirty(true);
}

void SkinChipPresenter::SetFinishNewGuideReward() {
    _data->finishGuideReward = true;
    _option->SetDirty(true);
}

}  // namespace Redeem
