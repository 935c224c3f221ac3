/*
 * Pays gold for merges, the repeated-block award and the lucky spin. _InitMgr has to run first,
 * since the payouts go through the manager pointers it stores. During a chain EliminateBlock calls
 * CombineBlockAward as it places merged blocks. At the end EndEliminate tries ShowRAward if no new
 * highest block was made, then hands the outcome to ShowSpinAward, which opens the spin only when
 * neither award applied.
 */
#include "game/board/BlockAwardMgr.h"

#include "game/board/Block.h"
#include "game/board/BoardViews.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/EffectMgr.h"
#include "game/board/GameMgr.h"
#include "presenter/util/Util.h"
#include "facade/QuarnSDK.h"
#include "sdk/track/SdkTrack.h"
#include "sdk/track/TrackConfig.h"

namespace RUVU {
namespace {

using Quarn::QuarnSDK;
using Reward::RewardItemType;

// Merge gold thins out as the balance nears its limit; the upper bound is 9999.99 in single
// precision, as the tables were always compared.
constexpr double FullGoldBelow = 9990;
// As a double this is 9999.990234375, so a reading of exactly 9999.99 still earns 1 gold.
constexpr double NoGoldFrom = static_cast<double>(9999.99f);

void RefreshAnimationPos(engine::Vector3 pos) {
    if (const auto& refresh = BoardViews::instance().refreshAnimationPos) refresh({pos.x, pos.y});
}

}  // namespace

void BlockAwardMgr::_InitMgr() {
    GameMgr* game = GameMgr::Current();
    m_DataMgr = game->DataMgr.get();
    m_PropMgr = game->PropMgr.get();
    m_GuideMgr = game->GuideMgr.get();
    m_EffectMgr = game->EffectMgr.get();
    m_ConfigurationMgr = game->ConfigurationMgr.get();
}

void BlockAwardMgr::CombineBlockAward(Block& block) {
    const double percent = m_ConfigurationMgr->GetGoldPrcent();
    RefreshAnimationPos(block.GetPos());
    // A reading of 9989 pays 10, 9990 pays 1 and 9999.995 pays nothing and shows no text effect.
    const int64_t gold = percent < FullGoldBelow ? 10 : percent < NoGoldFrom ? 1 : 0;
    if (gold == 0) return;
    QuarnSDK::AddCurrey(gold, RewardItemType::Gold);
    m_EffectMgr->ShowGoldTextEffect(block.GetPos(), static_cast<int>(gold));
}

// Pays at most once, because the first match returns. With a threshold of 32, values 8 and 64 and
// a block of 64, the 8 is passed over and the 64 goes to GetRBlockAward.
bool BlockAwardMgr::ShowRAward(const std::vector<int64_t>& blocks, int64_t maxblock, Block* block) {
    if (!QuarnSDK::AB() || !block) return false;
    const int64_t threshold = m_ConfigurationMgr->RestartCombineMaxBlock(maxblock);
    for (int64_t value : blocks)
        if (value >= threshold && value == block->GetBlockType()) return GetRBlockAward(value, *block);
    return false;
}

// Returns false when the configuration has no award for the value, which leaves the lucky spin
// open to the same chain.
bool BlockAwardMgr::GetRBlockAward(int64_t value, Block& block) {
    auto award = m_ConfigurationMgr->GetAwardType(QuarnSDK::Diamid(), QuarnSDK::Gold(), QuarnSDK::Skin(), value);
    if (!award) return false;
    award->isnew = false;
    award->newblockid = value;
    award->view = "BLOCK";
    Master::Util::LogDebug("GetRBlockAward", value, static_cast<int>(award->AwardType), award->amount);
    if (award->AwardType == LucyAwardType::Skin) {
        QuarnSDK::OpenSkinChipRewardDialog();
    } else {
        award->sdkIdentify =
            award->AwardType == LucyAwardType::Diomond ? Quarn::SdkIdentify::ji_1 : Quarn::SdkIdentify::ji_0;
        QuarnSDK::OpenMultipleReward(*award);
    }
    block.ShowBoxLight();
    m_EffectMgr->ShowGoldBoomEffect(block.GetPos());
    return true;
}

void BlockAwardMgr::ShowSpinAward(int combo, bool isnew, bool isreblock) {
    if (combo <= 3 || !QuarnSDK::AB() || isnew || isreblock) return;
    Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::free_spin, combo);
    QuarnSDK::OpenLuckySpin(m_ConfigurationMgr->GetSpinAwardData(QuarnSDK::Diamid(), QuarnSDK::Gold()));
}

}  // namespace RUVU
