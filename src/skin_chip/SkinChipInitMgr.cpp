#include "skin_chip/SkinChipInitMgr.h"

#include <string>

#include "redeem/RedeemPresenter.h"
#include "sdk/ab/CoreDataPresenter.h"
#include "skin_chip/SkinChipDialog.h"

namespace Redeem {
namespace {

using Quarn::CoreDataPresenter;

constexpr char kOwner[] = "SkinChipInitMgr";

ui::GObjectPtr& Button() {
    static ui::GObjectPtr button;
    return button;
}

// Shown with the money features; its portraits are the three redeem games in their slots.
void RefreshButton() {
    if (!Button()) return;
    Button()->SetVisible(CoreDataPresenter::GameAbData().openMoney());
    const RedeemPresenter* redeem = RedeemPresenter::Instance();
    ui::GComponent* button = Button()->asCom();
    if (!redeem || !button) return;
    const auto games = redeem->GetGameList();
    for (std::size_t i = 0; i < games.size(); ++i)
        if (ui::GObject* role = button->GetChild("role_" + std::to_string(i)).get())
            role->SetIcon("ui://MainView/img_PF_" + GameName(games[i]));
}

}  // namespace

void SkinChipInitMgr::InitSkinChip(ui::GObject* btn) {
    ui::UIPackage::AddPackage("SkinChip");
    Button() = btn ? btn->shared_from_this() : nullptr;
    if (!btn) return;
    btn->onClick.Add([] { SkinChipDialog::OpenDialog(); });
    RefreshButton();
    CoreDataPresenter::Instance()->listener.OnAbUpdate(kOwner, [] { RefreshButton(); });
    if (RedeemPresenter* redeem = RedeemPresenter::Instance())
        redeem->listener().OnChooseGameChanges(kOwner, [] { RefreshButton(); });
}

ui::GObject* SkinChipInitMgr::skinButton() {
    ui::GObject* button = Button().get();
    return button && !button->isDisposed() ? button : nullptr;
}

}  // namespace Redeem
