#pragma once
// The base of the skin-chip screens that appear at once: no show animation, touchable when open.
#include "presenter/dialog/SDialogX.h"

namespace Redeem {

template <class T>
class SkinUIDialog : public Master::SDialogX<T> {
public:
    void DoShowAnimation() override {
        this->SetAlpha(1);
        this->OnShowAnimationFinish();
    }
};

}  // namespace Redeem
