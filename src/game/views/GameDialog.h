#pragma once
// The base of the board screen's dialogs: centred on the screen, built from the package and
// component that carry the dialog's name, and animating their own content, so the dialog system
// only holds their touches until that animation is over.
#include <string>
#include <string_view>

#include "presenter/dialog/SDialogX.h"

namespace RUVU {

// Pops a dialog's content in about its centre.
void PopIn(ui::GComponent& content);

template <class T>
class GameDialog : public Master::SDialogX<T> {
public:
    bool useContentAnimation() const override { return true; }
    void DoShowAnimation() override {
        Master::SDialog::DoShowAnimation();
        PopIn(*this->contentPane());
    }

protected:
    // Called from the concrete dialog's constructor, so the content is named after that class.
    void SetContent(std::string_view name) {
        this->SetContentWith(std::string(name), std::string(name), Master::SDialog::FixMode::Center);
    }
};

}  // namespace RUVU
