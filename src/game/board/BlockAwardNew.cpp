// The new-highest-block award: every value passed since the last announcement is announced in
// turn, each with its own new-block dialog.
#include "game/board/BlockAwardMgr.h"

#include <string>

#include "frame/utils/GameUtlis.h"
#include "game/board/BoardFrame.h"
#include "game/board/BoardViews.h"
#include "game/board/ConfigLookup.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/DataMgr.h"
#include "facade/QuarnSDK.h"
#include "presenter/option/SDataManager.h"
#include "sdk/track/SdkTrack.h"
#include "sdk/track/TrackConfig.h"
#include "ui/GRoot.h"

namespace RUVU {
namespace {

using Quarn::QuarnSDK;

// Near the diamond limit a new block pays gold instead.
constexpr double DiamondNewBlockBelow = 9990;
// The diamond dialog waits for the merge to settle.
constexpr float DiamondDialogDelay = 0.5f;

}  // namespace

void BlockAwardMgr::ShowFAward(const std::vector<int64_t>& blocks) {
    if (!QuarnSDK::AB()) return;
    for (int64_t type : blocks) GetFBlockAward(type);
}

void BlockAwardMgr::GetFBlockAward(int64_t type) {
    auto& record = m_DataMgr->GameData->data;
    // maxblockid is the lowest value that still counts as new, so an equal value passes, matching
    // the >= test in EliminateBlock.
    if (type < record.maxblockid) return;
    if (const auto& refresh = BoardViews::instance().refreshAnimationPos) {
        const ui::GRoot* root = ui::GRoot::inst();
        refresh({root->width() * 0.5f, root->height() * 0.5f});
    }
    // Read once, so all values announced by this call pay the same kind of award.
    const double diamondPercent = m_ConfigurationMgr->GetDiomePrcent();
    MainData& main = m_DataMgr->MainData;
    // Kept apart because the loop raises awardmaxid itself; adding k to the live field would skip
    // levels.
    const int64_t first = main.awardmaxid;
    // awardmaxid is an exponent: at 5, a type of 64 gives 6 + 1 - 5 = 2 passes, announcing 32 and
    // 64 and leaving it at 7. A count of zero or less announces nothing.
    const int64_t count = KXBASE::GameUtlis::ExpToLog(type) + 1 - first;
    for (int64_t k = 0; k < count; ++k) {
        main.awardmaxid += 1;
        const int64_t value = config::PowerOfTwo(first + k);
        Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::create_cube, std::to_string(value),
                                        record.gamecount == 1 ? 1 : 2);
        if (diamondPercent < DiamondNewBlockBelow) {
            // A zero award only suppresses the dialog; the value is still tracked and awardmaxid
            // still moves past it.
            if (m_ConfigurationMgr->GetFBlockAward(value) != 0)
                AnnounceNewBlock(value, LucyAwardType::Diomond, DiamondDialogDelay);
        } else {
            AnnounceNewBlock(value, LucyAwardType::Gold, 0);
        }
        record.maxblockid = config::PowerOfTwo(main.awardblockid + k + 1);
        m_DataMgr->GameData->SetDirty(true);
    }
}

// Leaves awardmaxid and maxblockid alone, so play can still announce the same value later.
void BlockAwardMgr::NewBlockAward(int64_t value) { AnnounceNewBlock(value, LucyAwardType::Diomond, 0); }

void BlockAwardMgr::AnnounceNewBlock(int64_t value, LucyAwardType kind, float delay) {
    NewBlockData& data = m_NewBlockDatas.emplace_back();
    data.AwardType = kind;
    data.newblockid = value;
    if (delay <= 0) {
        QuarnSDK::OpenNewBlockView(data);
        return;
    }
    // The chain's action waits for the dialog it announces.
    frame::After(delay, [&data, action = Master::SDataManager::CurrentAction()] { QuarnSDK::OpenNewBlockView(data); });
}

}  // namespace RUVU
