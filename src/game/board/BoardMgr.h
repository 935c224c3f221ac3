#pragma once
// The 7 x 5 board and every rule of play: where a shot lands, which equal blocks merge and into
// which cell, how the merged value is raised, how blocks close up towards the top, how merges chain
// into combos, when the power bar releases a prop, when the game is lost, revive, reset and save.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "frame/sys_manager/IData.h"
#include "frame/sys_manager/IMgr.h"
#include "game/board/Block.h"
#include "game/board/GameConfig.h"
#include "presenter/option/SAction.h"

namespace RUVU {

class DataMgr;
class PropMgr;
class GuideMgr;
class ConfigurationMgr;
class BlockAwardMgr;
class EffectMgr;
class ResourceMgr;

using BlockGrid = std::array<std::array<BlockPtr, GameConfig::Column>, GameConfig::Row>;
using PosGrid = std::array<std::array<engine::Vector3, GameConfig::Column>, GameConfig::Row>;

// One group of a merge pass as it was resolved, for tools that watch the rules at work.
struct MergeGroupTrace {
    std::vector<Vector2Int> cells;   // in the order the search found them
    Vector2Int target;               // the merge cell
    int64_t value = 0;               // the value created there; 0 when it vanished above level 30
};

class BoardMgr : public KXBASE::IMgr {
public:
    void _InitMgr() override;
    void _StartMgr() override;
    void _EndMgr() override;
    void _UpdateMgr() override {}

    void InputDownEventHundler(KXBASE::IData* data);
    void InputUpEventHundler(KXBASE::IData* data);

    // Starts a merge pass on the board as it stands.
    void SearchEliminate();
    // Starts the routine that places the rainbow prop's blocks and merges them.
    void RainBowBlock(engine::Vector3 start, ui::GComponentPtr parent);

    void CreatBlock();
    void CreatBlock(int64_t value);
    BlockPtr CreatTargetBlock(Vector2Int cell, int64_t value, BlockEnum kind);

    void ReviverGame();
    void ResetGame();
    void GameOver();
    void SetTestBoard();
    void SaveGameData();
    void LoadGame();

    // The largest value in rows 0 to 5, at least 2.
    int64_t GetMaxBlock() const;
    void SetNextBlock();
    // The level of half the saved highest value.
    int64_t GetOldMaxBlockIndex() const;

    BlockGrid& GetBlockArray() { return m_Blocks; }
    const PosGrid& GetArrayPos() const { return m_BlockPos; }
    const BlockPtr& GetControlBlock() const { return m_ControlBlock; }
    // The aiming shadow on the landing cell, or nullptr.
    const BlockPtr& GetShadowBlock() const { return m_ShadowBlock; }
    void SetControlBlock(BlockPtr block) { m_ControlBlock = std::move(block); }
    void SetBlockParent(const ui::GComponentPtr& container);
    void ResetSearchArrayBlock();
    void BoardBlockDown();
    Vector2Int SearchMoveTargetPos(Vector2Int cell, const BlockGrid& grid);
    // nullptr outside rows 0..6 and columns 0..4.
    static BlockPtr GetBlockArrayByID(Vector2Int cell, const BlockGrid& grid);

    // A shot let go while the board is busy is not kept: the waiting block shakes its head, so
    // the player sees it was not taken.
    void ShowBusy();

    bool IsEliminate() const { return m_IsEliminate; }
    void SetIsEliminate(bool value) { m_IsEliminate = value; }

    // The current chain, as the tools that watch it read it.
    int GetCombo() const { return m_Combo; }
    const std::vector<int64_t>& GetMaxBlockList() const { return m_MaxBlockList; }
    bool GetIsGameOver() const { return m_IsGameOver; }
    int GetBlockCount() const { return m_BlockCount; }
    // Called once per merge pass that found groups, with the groups in the order found.
    std::function<void(const std::vector<MergeGroupTrace>&)> onMergePass;

private:
    using Group = std::vector<BlockPtr>;

    engine::Routine SearchEliminateRoutine();
    std::vector<Group> SearchGroups();
    void BreadthSearchBlock(Block& block, const BlockGrid& grid, Group& group);
    Vector2Int SearchCombineTarget(const Group& group);
    Vector2Int GetMidPos(const Group& group);
    // `raised` is set once the merged blocks show their new values.
    engine::Routine EliminateBlock(std::vector<Group> groups, BlockPtr target, std::shared_ptr<bool> raised);
    engine::Routine EndEliminate();
    engine::Routine ShadowRoutine();
    engine::Routine ReviverRoutine();
    engine::Routine RainBowRoutine(engine::Vector3 start, ui::GComponentPtr parent);
    void PlaceInLaunchRow(int column);
    // The waiting block of the preview's value, popping in.
    void PlaceWaitingBlock();
    // The column's lowest playable cell holds a value other than the waiting block's.
    bool ColumnRefuses(int column) const;
    void RecycleAll();
    int StartRoutine(engine::Routine routine);
    // A shot with its whole chain, a prop or a revive is one player action: the option store
    // commits it once the board has settled and saved (and the dialogs it opened have closed).
    void BeginAction();
    void EndAction();

    BlockGrid m_Blocks;
    PosGrid m_BlockPos;
    InputBlockData m_InputBlockData;
    BlockPtr m_ControlBlock;
    BlockPtr m_CombineBlock;
    int64_t m_CombineValue = 0;  // the value m_CombineBlock was made with, before it shows it
    ui::GComponentPtr m_BlockParent;
    Vector2Int m_TargetBlockArray;
    Vector2Int m_ControlBlockArray;
    DataMgr* m_DataMgr = nullptr;
    PropMgr* m_PropMgr = nullptr;
    GuideMgr* m_GuideMgr = nullptr;
    ConfigurationMgr* m_ConfigurationMgr = nullptr;
    BlockAwardMgr* m_BlockAwardMgr = nullptr;
    EffectMgr* m_EffectMgr = nullptr;
    ResourceMgr* m_ResourceMgr = nullptr;
    bool m_IsEliminate = false;
    BlockPtr m_ShadowBlock;
    int m_Combo = 0;
    Vector2Int m_NormalPos{GameConfig::Row - 1, 2};
    bool m_UpHand = true;
    std::vector<int64_t> m_MaxBlockList;
    bool m_IsGameOver = false;
    int m_BlockCount = 0;
    bool m_IsNewBlock = false;
    bool m_IsRBlock = false;
    Master::SActionHold m_Action;
};

}  // namespace RUVU
