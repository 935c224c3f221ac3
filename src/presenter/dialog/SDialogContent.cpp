// Building a dialog's content from its package item.
#include "presenter/dialog/ClassName.h"
#include "presenter/dialog/SDialog.h"
#include "presenter/language/LanguageMgr.h"

namespace Master {

void SDialog::SetContentWith(const std::string& pkgName, const std::string& resName, FixMode fixMode) {
    // Content can be set again: the old pane leaves the child list before its pointer is dropped.
    if (_contentPane) {
        RemoveChild(_contentPane.get());
        _contentPane.reset();
    }
    if (!ui::UIPackage::GetByName(pkgName)) ui::UIPackage::AddPackage(pkgName);
    ui::GObjectPtr made = ui::UIPackage::CreateObject(pkgName, resName);
    _contentPane = made ? made->As<ui::GComponent>() : nullptr;
    // An item that cannot be made, or is not a component, ends here with the old pane already gone
    // and the dialog left without content.
    if (!_contentPane) return;
    // When this runs inside a constructor, typeid yields the class being constructed, not one
    // derived further from it.
    _contentPane->SetName(ClassName(typeid(*this)));
    // The dialog takes the pane's size before the size relation is added, so the two start equal
    // and the pane then follows a resize such as the full-screen one below.
    SetSize(_contentPane->width(), _contentPane->height());
    AddChild(_contentPane);

    // Touchable again once the show animation has finished.
    SetTouchable(false);
    _contentPane->AddRelation(this, ui::RelationType::Size);

    // A close button may sit in the frame or directly in the pane; both places are tried, and both
    // get wired if both have one.
    if (auto frame = _contentPane->GetChild("frame"); frame && frame->asCom()) WireCloseButton(frame->asCom());
    WireCloseButton(_contentPane.get());

    _contentPane->SetOpaque(false);
    names().SetOwner(_contentPane);

    // Not on the root yet: both follow the root itself.
    if (fixMode == FixMode::Full) MakeFullScreen();
    else Center(true);
    SetPivot(0.5f, 0.5f);
    Language::LanguageMgr::AddObserver(_contentPane.get(), false);
}

void SDialog::WireCloseButton(ui::GComponent* holder) {
    if (auto button = holder->GetChild("closeButton")) AddButtonClick(button.get(), [this] { Close(); }, 0);
}

SNameTree& SDialog::names() {
    if (!_names) _names = std::make_unique<SNameTree>();
    return *_names;
}

ui::EventListener& SDialog::onClose() {
    if (!_onClose) _onClose = std::make_unique<ui::EventListener>();
    return *_onClose;
}

}  // namespace Master
