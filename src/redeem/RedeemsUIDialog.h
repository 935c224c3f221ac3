#pragma once
// The base of the redeem package's small dialogs: centred, no show animation (touchable at once),
// and no steps of their own.
#include <string>

#include "presenter/dialog/SDialogX.h"

namespace Redeem {

template <class T>
class RedeemsUIDialog : public Master::SDialogX<T> {
public:
    void DoShowAnimation() override { this->OnShowAnimationFinish(); }
    void OnInit() override {}
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override {}

protected:
    void SetContent(const std::string& component) {
        this->SetContentWith("Redeems", component, Master::SDialog::FixMode::Center);
    }
    ui::GComponent& content() const { return *this->contentPane(); }
};

}  // namespace Redeem
