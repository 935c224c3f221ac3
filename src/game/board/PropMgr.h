#pragma once
// Props: when the power bar is full at the end of a chain, one helping move changes the board
// without a shot (a level-up of small blocks, a lightning that removes small blocks, or rainbow
// copies that merge), then merges it like a shot.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "frame/sys_manager/IData.h"
#include "frame/sys_manager/IMgr.h"
#include "game/board/BoardMgr.h"
#include "game/board/PropType.h"

namespace RUVU {

class PropMgr : public KXBASE::IMgr {
public:
    void _InitMgr() override;
    void _StartMgr() override {}
    void _EndMgr() override {}
    void _UpdateMgr() override {}

    bool IsProp() const { return m_IsProp; }
    void SetIsProp(bool value) { m_IsProp = value; }

    void FullPowerEventHundler(KXBASE::IData* data);
    // 0 level-up, 1 lightning, 2 rainbow; other kinds do nothing.
    void PlayProp(int kind);
    // Told each kind played, a redraw after a kind that could not act included (for the simulator).
    std::function<void(int kind)> onPlayProp;
    void RainbowBlock();
    void ElimentLightBlock();
    void RandomUplevelBlock();
    void SpecialDouble();
    void RestPropPool();

    // Every block on the board has the same value (true for an empty board).
    bool AllBlockIsSame() const;
    // Per column, its lowest block: the first met scanning up from row 5.
    std::vector<BlockPtr> MaxDownPos() const;
    // 1 when the column's lowest block suits the rainbow, else 0.
    int ColArray(const BlockGrid& grid, const Block& block) const;
    // Scores the columns' lowest blocks; true when three or more suit the rainbow.
    bool SetAffinity(const std::vector<BlockPtr>& cells, const BlockGrid& grid);
    void ResetBlockAffinity(const BlockGrid& grid);
    void SetIsolated(int row, int col, Block& block, const BlockGrid& grid) const;
    // The blocks whose isolation lies within 0.00001 of the highest.
    std::vector<BlockPtr> GetMaxIsolated(const std::vector<BlockPtr>& list) const;
    // The blocks whose isolation lies within 0.00001 of `value`.
    std::vector<BlockPtr> GetMaxequalIsolated(const std::vector<BlockPtr>& list, double value) const;
    int64_t GetArrayMinNumber() const;
    std::vector<BlockPtr> GetMinBlock(const BlockGrid& grid, int64_t value) const;
    // Some block is at or below the level-up threshold.
    bool DoubleMaxBlock() const;
    // The lightning's candidates: small blocks that are not a column's lowest.
    std::vector<BlockPtr> EliemtMaxBlock(const BlockGrid& grid) const;
    // Nothing for the lightning to take: another kind is drawn instead.
    bool EliemtMaxBlockPerfact(const std::vector<BlockPtr>& list);
    static bool ListHaveItem(const std::vector<BlockPtr>& cells, const BlockPtr& block);
    static BlockPtr GetBlockArrayByID(Vector2Int cell, const BlockGrid& grid);

private:
    engine::Routine SpecialDoubleRoutine();
    engine::Routine RandomUplevelRoutine();
    engine::Routine ElimentLightRoutine();
    // Raises one block a level with its flash and sound.
    void UpOne(Block& block);
    // Shows the mask and lifts the blocks and the power bar above it.
    void LiftBoard();
    // Puts the blocks and the power bar back and closes the mask.
    void LowerBoard();
    engine::Vector3 TargetPos() const;
    void PlayTarget(PropEnum kind) const;
    void StopTarget() const;
    void Redraw();
    // The isolation coefficients of the numeric configuration.
    struct Isolation {
        int a = 0;
        int b = 0;
        double rowLine = 0;
    };
    static Isolation IsolationConfig();

    // The board's grid, taken when a prop starts.
    BlockGrid* m_BlockArray = nullptr;
    DataMgr* m_DataMgr = nullptr;
    BoardMgr* m_BoardMgr = nullptr;
    ConfigurationMgr* m_ConfigurationMgr = nullptr;
    EffectMgr* m_EffectMgr = nullptr;
    ResourceMgr* m_ResourceMgr = nullptr;
    bool m_IsProp = false;
    std::vector<PropType> m_PropTypes;
    ui::GComponentPtr m_BlockParent;
};

}  // namespace RUVU
