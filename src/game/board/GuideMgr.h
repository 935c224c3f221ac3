#pragma once
// The three-shot tutorial on the real board: given values shot into forced columns while a hand
// points at the column and a mask dims everything but the blocks that matter.
#include <array>
#include <vector>

#include "frame/sys_manager/IMgr.h"
#include "game/board/BoardMgr.h"

namespace RUVU {

class InPutMgr;

struct GuideConfig {
    // The starting board: a 4 at row 0, column 1.
    static const std::array<std::array<int, GameConfig::Column>, GameConfig::Row> GuideArray;
    // Per step, (value, column) of the waiting block.
    static const std::vector<Vector2Int> TheyCount;
    // Per step, the value whose blocks are lifted above the mask.
    static const std::vector<int> HighLight;
};

class GuideMgr : public KXBASE::IMgr {
public:
    void _InitMgr() override;
    void _StartMgr() override {}
    void _EndMgr() override {}
    void _UpdateMgr() override {}

    void StartGuide();
    // The board's chain after a tutorial shot ended.
    void ElimentEnd();
    void EndGuid();
    bool OpenGuide() const { return m_OpenGuide; }
    // (value, column) of the current step.
    Vector2Int TheyCount() const;

    void InitGuide();
    void CreatBlock();
    void HighLightBlock();
    void CreatHand();

private:
    BoardMgr* m_BoardMgr = nullptr;
    DataMgr* m_DataMgr = nullptr;
    InPutMgr* m_InputMgr = nullptr;
    PropMgr* m_PropMgr = nullptr;
    BlockGrid* m_Blocks = nullptr;
    int m_Index = 0;
    bool m_OpenGuide = false;
    ui::GComponentPtr m_GuidParent;
    ui::GComponentPtr m_BlockParent;
};

}  // namespace RUVU
