/*
 * Turns touches and key presses into aim and shoot events for one column. The chosen column lives
 * in m_SelectID: aiming updates it, moves the highlight and sends InputDownEvent, and a release
 * sends InputUpEvent with it. While the tutorial runs, its forced column replaces the player's
 * choice, and while the board is busy neither event is sent. _InitMgr must run before
 * CreatControl, which builds the highlights and the touch ranges the aiming relies on.
 */
#include "game/board/InPutMgr.h"

#include "frame/event_sys/EventConfig.h"
#include "game/board/BoardFrame.h"
#include "game/board/BoardMgr.h"
#include "game/board/GameMgr.h"
#include "game/board/GuideMgr.h"
#include "ui/GRoot.h"

namespace RUVU {

using KXBASE::EventConfig;
using C = GameConfig;

InPutMgr::InPutMgr() : m_TouchId(-1) {}

void InPutMgr::_InitMgr() {
    m_SelectID = 0;
    m_InputBlocks.clear();
    m_InputBlockData = InputBlockData{};
    m_TargetPos.clear();
    m_Parent = frame::Game()->GameRoot;
    GameMgr& game = *GameMgr::Current();
    m_BoardMgr = game.BoardMgr.get();
    m_GuideMgr = game.GuideMgr.get();
    m_InputBlockPool = frame::Pool<KXBASE::InputBlockPool>(KXBASE::PoolConfig::InputBlockPool);
    m_InputArea = m_Parent->GetChild("_InputArea");
    if (!m_InputArea) throw std::runtime_error("ui://Game/Game has no _InputArea");
    m_InputArea->onTouchBegin.Set([this](ui::EventContext& context) { InputAreaBegin(context); });
    m_InputArea->onTouchMove.Set([this](ui::EventContext& context) { InputAreaMove(context); });
    m_InputArea->onTouchEnd.Set([this](ui::EventContext& context) { InputAreaEnd(context); });
}

// Appends to m_InputBlocks and m_TargetPos in step, so an index in either is the column number.
// Only _InitMgr empties them; a second run without it would double the columns.
void InPutMgr::CreatControl() {
    const ui::GRoot* root = ui::GRoot::inst();
    const float width = root ? root->width() : 1080;
    const float height = root ? root->height() : 1920;
    for (int i = 0; i < C::InputColumn; ++i) {
        auto block = std::make_unique<InputBlock>(*m_InputBlockPool);
        block->Init();
        block->SetType(i);
        block->SetSize({C::Distance, C::Distance * C::Row});
        // The highlight and its touch range cover exactly the drawn column, from its top cell to the launch row.
        const engine::Vector3 top = C::CellPosition(0, i, width, height);
        // CellPosition gives the middle of the cell, so half a cell is taken off to reach the
        // column's left and top edges.
        const float x = top.x - C::Distance * 0.5f;
        const float y = top.y - C::Distance * 0.5f;
        block->SetPosition({x, y, 0});
        block->SetParent(m_Parent);
        m_TargetPos.push_back({x, x + C::Distance});
        m_InputBlocks.push_back(std::move(block));
    }
    // The touch area stays above the highlights.
    m_Parent->AddChild(m_InputArea);
}

// One finger owns the aim, and others are ignored until it lifts. It is claimed before the busy
// check, so a finger put down on a busy board can start aiming with its first move after the board
// is free, and its release still reaches Release.
void InPutMgr::InputAreaBegin(ui::EventContext& context) {
    context.CaptureTouch();
    if (m_TouchId != -1 && m_TouchId != context.touchId()) return;
    m_TouchId = context.touchId();
    if (m_BoardMgr->IsEliminate()) return;
    ChooseColumn(context.position());
    RefreshInputBlock();
}

void InPutMgr::InputAreaMove(ui::EventContext& context) {
    if (context.touchId() != m_TouchId || m_BoardMgr->IsEliminate()) return;
    ChooseColumn(context.position());
    RefreshInputBlock();
}

void InPutMgr::InputAreaEnd(ui::EventContext& context) {
    if (context.touchId() != m_TouchId) return;
    // Freed even when the board is busy and refuses the shot; otherwise later touches with another
    // id would be turned away.
    m_TouchId = -1;
    Release();
}

void InPutMgr::KeyAim(int column) {
    if (m_BoardMgr->IsEliminate() || column < 0 || column >= C::InputColumn) return;
    m_SelectID = m_GuideMgr->OpenGuide() ? m_GuideMgr->TheyCount().y : column;
    RefreshInputBlock();
}

// A key press cannot interrupt a touch in progress.
void InPutMgr::KeyShoot() {
    if (m_TouchId == -1) Release();
}

// A busy board keeps no shot for later, but shows that it did not take this one.
void InPutMgr::Release() {
    if (m_BoardMgr->IsEliminate()) m_BoardMgr->ShowBusy();
    else InputBlockReset();
}

void InPutMgr::ChooseColumn(engine::Vector2 pointer) {
    if (m_GuideMgr->OpenGuide()) m_SelectID = m_GuideMgr->TheyCount().y;
    else SearchSelectID(pointer);
}

// Both ends of a range count; where two ranges share an edge the later column wins.
void InPutMgr::SearchSelectID(engine::Vector2 pointer) {
    if (m_TargetPos.empty()) return;
    // Only x matters. With ranges 100 to 260 and 260 to 420, x = 260 fits both and the loop ends
    // on column 1. The two checks after it clamp a pointer beyond the outer edges to the first or
    // last column.
    for (std::size_t i = 0; i < m_TargetPos.size(); ++i)
        if (pointer.x >= m_TargetPos[i][0] && pointer.x <= m_TargetPos[i][1]) m_SelectID = static_cast<int>(i);
    if (pointer.x < m_TargetPos.front()[0]) m_SelectID = 0;
    if (pointer.x > m_TargetPos.back()[1]) m_SelectID = static_cast<int>(m_TargetPos.size()) - 1;
}

void InPutMgr::RefreshInputBlock() {
    for (const auto& block : m_InputBlocks) {
        if (block->GetInputBlockType() != m_SelectID) {
            block->OffSelect();
            continue;
        }
        block->OnSelect();
        m_InputBlockData.type = m_SelectID;
        // Sent on every refresh, even if the column has not changed. The same m_InputBlockData is
        // reused each time, so a kept pointer would see later columns.
        frame::Events()->TriggerEvent(EventConfig::InputDownEvent, &m_InputBlockData);
    }
}

void InPutMgr::InputBlockReset() {
    for (const auto& block : m_InputBlocks) block->OffSelect();
    // Forced again here because a shot can come without an aim in this step, as when KeyShoot is
    // called alone.
    if (m_GuideMgr->OpenGuide()) m_SelectID = m_GuideMgr->TheyCount().y;
    m_InputBlockData.type = m_SelectID;
    frame::Events()->TriggerEvent(EventConfig::InputUpEvent, &m_InputBlockData);
}

// Adding the area to the overlay takes it out of the game root, so touches still arrive above the
// mask; ResetInputArea undoes this.
void InPutMgr::SetGuideParent(const ui::GComponentPtr& container) {
    if (container) container->AddChild(m_InputArea);
}

void InPutMgr::ResetInputArea() { m_Parent->AddChild(m_InputArea); }

engine::Vector3 InPutMgr::GetInputTargetBlock(int column) const {
    for (const auto& block : m_InputBlocks)
        if (block->GetInputBlockType() == column) return block->GetPosition();
    return {};
}

// A range of 260 to 420 on a root 1920 high gives (340, 960). A column without a range makes at()
// throw std::out_of_range.
engine::Vector2 InPutMgr::ColumnPoint(int column) const {
    const auto& range = m_TargetPos.at(static_cast<std::size_t>(column));
    const float height = ui::GRoot::inst() ? ui::GRoot::inst()->height() : 1920;
    return {(range[0] + range[1]) * 0.5f, height * 0.5f};
}

}  // namespace RUVU
