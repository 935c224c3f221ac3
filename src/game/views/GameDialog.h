#pragma once
// The base of the board screen's dialogs: centred on the screen, built from the package and
// component that carry the dialog's name, and animating their own content. They take touches the
// moment that animation has ended, which is the moment they look ready.
#include <string>
#include <string_view>

#include "presenter/dialog/SDialogX.h"

namespace RUVU {

// Pops a dialog's content in about its centre, fading in as it grows, so it looks whole only at
// the end; returns the seconds it takes.
float PopIn(ui::GComponent& content);

template <class T>
class GameDialog : public Master::SDialogX<T> {
public:
    bool useContentAnimation() const override { return true; }
    void DoShowAnimation() override {
        this->SetAlpha(1);
        const float shown = PopIn(*this->contentPane());
        tween::Interval(shown)->SetTarget(this).OnComplete([this] { this->OnShowAnimationFinish(); });
    }

protected:
    // Called from the concrete dialog's constructor, so the content is named after that class.
    void SetContent(std::string_view name) {
        this->SetContentWith(std::string(name), std::string(name), Master::SDialog::FixMode::Center);
    }
};

}  // namespace RUVU
