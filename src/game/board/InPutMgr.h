#pragma once
// The shooter: touches on the invisible full-board area become "InputDownEvent" while aiming and
// "InputUpEvent" on release, each with the column under the finger; five highlights show the column.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "frame/pool_sys/PoolConfig.h"
#include "frame/sys_manager/IMgr.h"
#include "game/board/GameConfig.h"
#include "ui/Event.h"
#include "ui/GComponent.h"

namespace RUVU {

class BoardMgr;
class GuideMgr;

// One column highlight.
class InputBlock {
public:
    explicit InputBlock(KXBASE::InputBlockPool& pool);
    void Init();
    void SetSize(engine::Vector2 size);
    void SetPosition(engine::Vector3 pos);
    void SetParent(const ui::GComponentPtr& container);
    engine::Vector3 GetPosition() const;
    void OnSelect();
    void OffSelect();
    void SetType(int column) { m_Type = column; }
    int GetInputBlockType() const { return m_Type; }
    void AddlistionClick(std::function<void(int)> callback) { m_ClickCallBack = std::move(callback); }
    void MouseDown();
    bool selected() const;

private:
    std::function<void(int)> m_ClickCallBack;
    int m_Type = 0;
    ui::GComponentPtr m_GComponent;
    ui::GObjectPtr m_Loader;
};

class InPutMgr : public KXBASE::IMgr {
public:
    InPutMgr();
    void _InitMgr() override;
    void _StartMgr() override { CreatControl(); }
    void _EndMgr() override {}
    void _UpdateMgr() override {}

    void CreatControl();
    void InputAreaBegin(ui::EventContext& context);
    void InputAreaMove(ui::EventContext& context);
    void InputAreaEnd(ui::EventContext& context);
    // Keyboard play: aim at a column (0 to 4) as a touch over it would, then shoot as its release would.
    void KeyAim(int column);
    void KeyShoot();
    void SearchSelectID(engine::Vector2 pointer);
    void RefreshInputBlock();
    void InputBlockReset();
    void SetGuideParent(const ui::GComponentPtr& container);
    void ResetInputArea();
    // The column's highlight position; zero when there is none.
    engine::Vector3 GetInputTargetBlock(int column) const;

    const std::vector<std::unique_ptr<InputBlock>>& inputBlocks() const { return m_InputBlocks; }
    int selectID() const { return m_SelectID; }
    // The centre of a column's touch range in root coordinates, for scripted touches.
    engine::Vector2 ColumnPoint(int column) const;

private:
    // The column to aim at: the tutorial's forced one, else the one under the pointer.
    void ChooseColumn(engine::Vector2 pointer);
    // The end of a touch or the shoot key: the shot, unless the board is busy.
    void Release();

    ui::GComponentPtr m_Parent;
    InputBlockData m_InputBlockData;
    std::shared_ptr<KXBASE::InputBlockPool> m_InputBlockPool;
    std::vector<std::unique_ptr<InputBlock>> m_InputBlocks;
    std::vector<std::array<float, 2>> m_TargetPos;
    int m_SelectID = 0;
    ui::GObjectPtr m_InputArea;
    BoardMgr* m_BoardMgr = nullptr;
    GuideMgr* m_GuideMgr = nullptr;
    int m_TouchId = -1;
};

}  // namespace RUVU
