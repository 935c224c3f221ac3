#pragma once
// The loading screen's consent dialog: links to the privacy and terms pages, accept or leave.
#include <functional>
#include <string>

#include "presenter/dialog/SDialogX.h"

namespace Quarn {

class LoadingPrivacyDialog : public Master::SDialogX<LoadingPrivacyDialog> {
public:
    LoadingPrivacyDialog();

    void OnInit() override {}
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;
    ui::GObject* BackButton() override { return contentPane()->GetChild("m_btnNo").get(); }

    // Runs the link's page: "PP" the privacy centre, "TT" the terms of use; other tags nothing.
    static void OpenLink(const std::string& linkTag);

    std::function<void()> onCancelEnter;
    std::function<void()> onConfirmEnter;
};

}  // namespace Quarn
