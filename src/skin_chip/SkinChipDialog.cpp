/*
 * Builds the skin collection on entry, then switches between games without rebuilding it. One pass
 * over the presenter's games makes the tabs and fills a card list for each, keeping raw pointers
 * to both for later updates. The position in _games ties the parts together: index 2 means the
 * third tab, "game_list_2" and page "game_2". Chip count changes redraw the existing cards.
 */
#include "skin_chip/SkinChipDialog.h"

#include <string>

#include "presenter/language/LanguageMgr.h"
#include "skin_chip/SkinChipEventTrack.h"
#include "skin_chip/SkinChipInfoDialog.h"
#include "skin_chip/SkinChipPresenter.h"

namespace Redeem {
namespace {

constexpr float TabScale = 1.2f;
constexpr float TabDuration = 0.2f;

}  // namespace

// The card class must be bound before the content that lists the cards is built.
SkinChipDialog::SkinChipDialog() {
    ui::UIObjectFactory::SetPackageItemExtension(std::string(SkinChipItem::URL), [] { return std::make_shared<SkinChipItem>(); });
    SetContentWith("SkinChip", "皮肤碎片-首页", FixMode::Full);
}

void SkinChipDialog::OnEnter() {
    ui::GComponent& content = *contentPane();
    SkinChipPresenter& skins = *SkinChipPresenter::Instance();
    _games = skins.AllGameTypes();
    _banner = content.GetChild("banner")->asLoader();
    ui::GList* top = content.GetChild("topList")->asList();
    for (std::size_t i = 0; i < _games.size(); ++i) {
        ui::GObject* tab = top->AddItemFromPool("ui://SkinChip/皮肤兑换厂家-item").get();
        tab->SetIcon("ui://Redeems/game-" + GameName(_games[i]));
        tab->SetText(GameName(_games[i]));
        // A centre pivot makes the tab grow evenly around its middle when SelectGame scales it.
        tab->SetPivot(0.5f, 0.5f);
        tab->onClick.Add([this, i] { SelectGame(static_cast<int>(i)); });
        _topItemList.push_back(tab);
        ui::GList* list = content.GetChild("game_list_" + std::to_string(i))->asList();
        for (const SkinChipShowEntry& entry : skins.GetSkinChipShowList(_games[i])) {
            auto* item = dynamic_cast<SkinChipItem*>(list->AddItemFromPool(std::string(SkinChipItem::URL)).get());
            // An object of another class gives null here, and its entry gets no card.
            if (!item) continue;
            item->SetEntry(entry);
            _skinItemList.push_back(item);
        }
    }
    // Opens on the second game; this must follow the loop, since SelectGame walks the tabs made
    // there. With fewer than two games it returns early and sets no banner.
    SelectGame(1);
    skins.SetGuideId(1);
    skins.listener.OnSkinChipCountChange(this, [this] { RefreshAll(); });
    Language::LanguageMgr::AddObserver(contentPane().get(), false);
    SkinChipEventTrack::ShowSkinRedeem();
}

void SkinChipDialog::InitTouchListener() {
    AddButtonClick("btnClose", [this] { Close(); });
    AddButtonClick("btnInfo", [] { SkinChipInfoDialog::OpenDialog(); });
}

void SkinChipDialog::SelectGame(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _games.size()) return;
    _gameIndex = index;
    contentPane()->GetController("tabGame")->SetSelectedPage("game_" + std::to_string(index));
    for (std::size_t i = 0; i < _topItemList.size(); ++i) {
        const bool selected = static_cast<int>(i) == index;
        ui::GObject* tab = _topItemList[i];
        tab->asCom()->GetController("tabActive")->SetSelectedPage(selected ? "show" : "hide");
        const float scale = selected ? TabScale : 1.f;
        // For index 1, tab 1 tweens to 1.2 while the others return to 1.
        tab->TweenScale({scale, scale}, TabDuration);
    }
    _banner->SetURL("ui://SkinChip/banner-" + GameName(_games[static_cast<std::size_t>(index)]));
}

void SkinChipDialog::RefreshAll() {
    // Covers the cards of every game, including those on pages not selected.
    for (SkinChipItem* item : _skinItemList) item->Refresh();
}

}  // namespace Redeem
