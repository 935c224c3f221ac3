#pragma once
// The first run's choice of target games: first the main game, then up to two more (or none).
#include <array>
#include <vector>

#include "redeem/RedeemShowEntry.h"
#include "redeem/RedeemsUIDialog.h"

namespace Redeem {

class RedeemSelectGameDialog : public RedeemsUIDialog<RedeemSelectGameDialog> {
public:
    struct TabMeta {
        ui::GObject* button;
        GameShowEntry entry;
    };

    RedeemSelectGameDialog() { SetContent("选择游戏页面"); }
    void OnEnter() override;
    void InitTouchListener() override;
    void OnClose() override;
    // Back declines the further games; the main game must be chosen.
    ui::GObject* BackButton() override { return _secondPhase ? _noThanks : nullptr; }

    void ClickTab(RedeemGameType type);
    void Submit();
    bool secondPhase() const { return _secondPhase; }
    int firstSelectGame() const { return _firstSelectGame; }
    const std::array<int, 2>& pendingGames() const { return _selectGameList; }

private:
    void PreparePositions();
    void Display();
    void EnterSecondPhase();
    void FinishSelection();

    std::vector<TabMeta> tabList;
    int _firstSelectGame = 0;
    std::array<int, 2> _selectGameList{};
    bool _secondPhase = false;
    ui::GObject* _btnSubmit = nullptr;
    ui::GObject* _noThanks = nullptr;
    ui::GComponent* _tabBox = nullptr;
    std::vector<engine::Vector2> _posList;
    ui::GObject* _bg = nullptr;
};

}  // namespace Redeem
