#pragma once
// The board game's only reader of the numeric configuration: the next waiting value, block names
// and images, prop thresholds and weights, and every weighted draw of reward kind, amount and
// multiplier. Lookups that find no row fall back (row 0, 0, "2", the last bracket).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/sys_manager/IMgr.h"
#include "game/board/PropType.h"
#include "reward/multiple/MultipleRewardData.h"
#include "sdk/ab/GameCoreConfig.h"
#include "facade/GameRecords.h"

namespace RUVU {

class BoardMgr;
class DataMgr;

class ConfigurationMgr : public KXBASE::IMgr {
public:
    // Takes BoardMgr and DataMgr from the running GameMgr.
    void _InitMgr() override;
    void _StartMgr() override {}
    void _EndMgr() override {}
    void _UpdateMgr() override {}

    // Next waiting value for a board whose largest value is `maxblock`.
    int64_t GetNextBlock(int64_t maxblock);
    std::vector<int> GetNextBlockWeight(int64_t maxblock) const;
    // A draw of row `row` of blockCreatConfig that differs from the previous one.
    int64_t GetUnResetBlock(int row);

    // 2 to the power of a level column of the board level's row.
    int64_t DoubleMaxBlock(int64_t maxblock) const;
    int64_t ElientMaxBlock(int64_t maxblock) const;
    int64_t RainBowMaxBlock(int64_t maxblock) const;
    int64_t RestartCombineMaxBlock(int64_t maxblock) const;

    // Per-value rules, 0 (false, "2") without a row.
    double GetFBlockAward(int64_t value) const;
    double GetRDiondAward(int64_t value) const;
    double GetRGoldAward(int64_t value) const;
    int GetMultiple(int64_t value) const;
    bool IsBlockDouble(int64_t value) const;
    std::string GetName(int64_t level) const;
    std::string GetImg(int64_t level) const;

    // Bracket rows: balances in units (converted to ratios here), skin progress on 0..10000.
    Quarn::ResetCombineConfig GetDimondPercent(double diamonds) const;
    Quarn::ResetCombineConfig GetGoldPercent(double gold) const;
    Quarn::ResetCombineConfig GetSkinPercent(int64_t skin) const;
    // Weights over the multiplier steps, by balance ratio.
    std::vector<int> GetDimondMultiple(double ratio) const;
    std::vector<int> GetGoldMultiple(double ratio) const;
    // Weights over the spin amounts, by balance ratio.
    std::vector<int> GetSpinDimondID(double ratio) const;
    std::vector<int> GetSpinGoldID(double ratio) const;
    // The index before the first threshold above `amount`; the last index when none is above.
    int GetWightID(double amount, const std::vector<int64_t>& array) const;

    // The current balances as ratios of their limits, in ten-thousandths.
    double GetGoldPrcent() const;
    double GetDiomePrcent() const;

    // Offers.
    NewBlockData GetDimondCoefficient(double diamonds, int64_t value) const;
    MultipleRewardData GetResetDimondCoefficient(double diamonds, int64_t value, double factor) const;
    MultipleRewardData GetResetGoldCoefficient(double gold, int64_t value, double factor) const;
    MultipleRewardData GetSpinDimondCoefficient(double diamonds, double award) const;
    MultipleRewardData GetGoldCoefficient(double gold, double award) const;
    // The repeat-merge reward; none when a diamond or gold amount is not positive. The first one of
    // an install is a skin chip.
    std::optional<MultipleRewardData> GetAwardType(double diamonds, double gold, int64_t skin, int64_t value);

    // Rebuilds the wheel of DataMgr's LuckySpinData and draws its prize kind; the first spin of an
    // install pays diamonds.
    LuckySpinData& GetSpinAwardData(double diamonds, double gold);
    // Rebuilds the wheel and returns the prize-kind weights.
    std::vector<int> GetSpinAwardWeight(double diamonds, double gold);
    SpinItemData NSpinGoldData(double goldRatio) const;
    SpinItemData NSpinDiomdData(double diamondRatio) const;
    SpinItemData NSpinSkinData() const;

    // The prop the full power bar releases: 0 level-up, 1 lightning, 2 rainbow.
    int GetSpecialProp(const std::vector<PropType>& types) const;
    std::vector<int> GetPropWeight(const std::vector<PropType>& types) const;
    // Occupied cells of the whole board.
    int GetCurrentCount() const;

    BoardMgr* m_BoardMgr = nullptr;
    DataMgr* m_DataMgr = nullptr;
    int64_t m_UpBlockID = 0;  // the last waiting value drawn; not saved
};

}  // namespace RUVU
