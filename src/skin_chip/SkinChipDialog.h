#pragma once
// The skin collection: a tab per target game, its banner, and a card per skin (new skins first).
#include <vector>

#include "presenter/dialog/SDialogX.h"
#include "skin_chip/GameOutType.h"
#include "skin_chip/SkinChipItem.h"

namespace Redeem {

class SkinChipDialog : public Master::SDialogX<SkinChipDialog> {
public:
    SkinChipDialog();

    void OnInit() override {}
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;
    ui::GObject* BackButton() override { return contentPane()->GetChild("btnClose").get(); }

    void SelectGame(int index);
    int gameIndex() const { return _gameIndex; }
    const std::vector<SkinChipItem*>& skinItems() const { return _skinItemList; }

private:
    void RefreshAll();

    std::vector<GameOutType> _games;
    std::vector<ui::GObject*> _topItemList;
    int _gameIndex = 0;
    std::vector<SkinChipItem*> _skinItemList;
    ui::GLoader* _banner = nullptr;
};

}  // namespace Redeem
