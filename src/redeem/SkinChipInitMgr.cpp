/*
 * Keeps the skin button for the other skin screens. InitSkinChip loads the package, wires the
 * click and ties the button's visibility to the money switch, and skinButton hands the button out.
 */
#include "redeem/SkinChipInitMgr.h"

#include "redeem/SkinChipDialog.h"
#include "sdk/ab/CoreDataPresenter.h"

namespace Redeem {
namespace {

using Quarn::CoreDataPresenter;

constexpr char kOwner[] = "SkinChipInitMgr";

ui::GObjectPtr& Button() {
    static ui::GObjectPtr button;
    return button;
}

void RefreshButton() {
    if (Button()) Button()->SetVisible(CoreDataPresenter::GameAbData().openMoney());
}

}  // namespace

void SkinChipInitMgr::InitSkinChip(ui::GObject* btn) {
    ui::UIPackage::AddPackage("SkinChip");
    Button() = btn ? btn->shared_from_this() : nullptr;
    if (!btn) return;
    btn->onClick.Add([] { SkinChipDialog::OpenDialog(); });
    // Sets the present state; the listener added next covers later changes of the switch.
    RefreshButton();
    CoreDataPresenter::Instance()->listener.OnAbUpdate(kOwner, [] { RefreshButton(); });
}

ui::GObject* SkinChipInitMgr::skinButton() {
    ui::GObject* button = Button().get();
    // The shared pointer can outlast the view, so a disposed button counts as absent.
    return button && !button->isDisposed() ? button : nullptr;
}

}  // namespace Redeem
