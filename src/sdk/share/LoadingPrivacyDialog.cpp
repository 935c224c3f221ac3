/*
 * Wires a consent dialog's links and its two buttons to the Sdk pages and to callbacks supplied by
 * the owner.
 */
#include "sdk/share/LoadingPrivacyDialog.h"

#include "sdk/bridge/Sdk.h"
#include "ui/UI.h"

namespace Quarn {

LoadingPrivacyDialog::LoadingPrivacyDialog() { SetContentWith("Loading", "确认界面", FixMode::Center); }

void LoadingPrivacyDialog::OpenLink(const std::string& linkTag) {
    if (linkTag == "PP") Sdk::Jump2PrivacyCenter("");
    else if (linkTag == "TT") Sdk::Jump2TermsUse("");
}

void LoadingPrivacyDialog::OnEnter() {
    // If the content child is missing or is not rich text, no link handler is set and the dialog
    // still opens.
    ui::GObjectPtr content = contentPane()->GetChild("content");
    if (auto text = content ? content->As<ui::GRichTextField>() : nullptr)
        text->onClickLink.Set([](ui::EventContext& context) { OpenLink(context.dataString()); });
}

void LoadingPrivacyDialog::InitTouchListener() {
    AddButtonClick("m_btnNo", [this] {
        // The callback is read at the tap, so it may be assigned after this runs, and it finishes
        // before Close. An unset one just closes the dialog.
        if (onCancelEnter) onCancelEnter();
        Close();
    });
    AddButtonClick("m_btnYes", [this] {
        if (onConfirmEnter) onConfirmEnter();
        Close();
    });
}

}  // namespace Quarn
