#pragma once
// The catalogue: one tab per target game, the balances, and for each game its cards. While the
// guided tour is not over, the way out stays locked until the tour has pointed at it.
#include <cstdint>
#include <string>
#include <vector>

#include "presenter/dialog/SDialogX.h"
#include "redeem/RedeemShowEntry.h"

namespace Redeem {

class RedeemItem;

class RedeemDialog : public Master::SDialogX<RedeemDialog> {
public:
    struct TopItem {
        RedeemGameType type;
        int index;
        ui::GObject* obj;
    };
    // The tour's steps inside the catalogue.
    static constexpr int FirstGuideStep = 2001;
    static constexpr int LastGuideStep = 2005;

    RedeemDialog();
    ~RedeemDialog() override;

    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;
    ui::GObject* BackButton() override;

    void SelectGame(int position);
    void CheckRedeemGuide();
    // The diamond balance cut (not rounded) to two decimals, without a leading zero: ".5", "9.99", "0".
    static std::string DiamondLabel(int64_t atoms);
    // The last catalogue initialised, while open.
    static RedeemDialog* instance();

    RedeemGameType selectedGame() const { return _selectedRedeemGameId; }
    const std::vector<RedeemItem*>& items() const { return _itemList; }

private:
    void ShowBalances();
    void FillCards();
    void ScaleTabsByScroll();
    void SetLocked(bool locked);
    void After(float seconds, std::function<void()> action);

    ui::GList* _topList = nullptr;
    std::vector<TopItem> _topItemList;
    std::vector<RedeemItem*> _itemList;
    RedeemGameType _selectedRedeemGameId = RedeemGameType::FF;
    ui::GObject* _goldLabel = nullptr;
    ui::GObject* _diamondLabel = nullptr;
    std::vector<GameShowEntry> _gameList;
};

}  // namespace Redeem
