#pragma once
// What play on the board pays: gold for every merge, and, with the money features on, the
// new-highest-block award, the repeated-block award and the lucky spin after a big combo.
#include <cstdint>
#include <deque>
#include <vector>

#include "frame/sys_manager/IMgr.h"
#include "facade/GameRecords.h"

namespace RUVU {

class Block;
class ConfigurationMgr;
class DataMgr;
class EffectMgr;
class GuideMgr;
class PropMgr;

class BlockAwardMgr : public KXBASE::IMgr {
public:
    // Takes DataMgr, PropMgr, GuideMgr, EffectMgr and ConfigurationMgr from the running GameMgr.
    void _InitMgr() override;
    void _StartMgr() override {}
    void _EndMgr() override {}
    void _UpdateMgr() override {}

    // Merge gold for one block produced by a merge (level 30 or less).
    void CombineBlockAward(Block& block);
    // New highest values: `blocks` holds the highest value of each merge step, without repeats.
    void ShowFAward(const std::vector<int64_t>& blocks);
    // Announces every value from MainData.awardmaxid up to `type`; values below GameData.maxblockid
    // are ignored.
    void GetFBlockAward(int64_t type);
    // The new-block view for `value` with a diamond award, opened once, whatever its first award
    // (the test panel's entry).
    void NewBlockAward(int64_t value);
    // The repeated-block award for `block`, the highest block of the sequence; true when paid.
    bool ShowRAward(const std::vector<int64_t>& blocks, int64_t maxblock, Block* block);
    bool GetRBlockAward(int64_t value, Block& block);
    // The lucky spin after a combo of 4 or more that earned neither award above.
    void ShowSpinAward(int combo, bool isnew, bool isreblock);

    DataMgr* m_DataMgr = nullptr;
    PropMgr* m_PropMgr = nullptr;
    GuideMgr* m_GuideMgr = nullptr;
    EffectMgr* m_EffectMgr = nullptr;
    ConfigurationMgr* m_ConfigurationMgr = nullptr;

private:
    void AnnounceNewBlock(int64_t value, LucyAwardType kind, float delay);

    // Queued dialogs hold on to their offer until they open: one record per announced value, and
    // there are only as many as block levels.
    std::deque<NewBlockData> m_NewBlockDatas;
};

}  // namespace RUVU
