#pragma once
// Points at the main view's skin button once, a moment after the first chips were given: the
// screen dims but for the button, and tapping there ends the guide and opens the collection.
#include "presenter/dialog/SDialogX.h"

namespace Redeem {

class SkinChipGuideDialog : public Master::SDialogX<SkinChipGuideDialog> {
public:
    static constexpr float ShowDelay = 1.5f;
    static constexpr float AreaExtraHeight = 20;
    static constexpr float TipGap = 30;

    SkinChipGuideDialog();
    ~SkinChipGuideDialog() override;

    bool useContentAnimation() const override { return true; }
    float modalLayerAlpha() const override { return 0; }
    void OnInit() override {}
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;

    // Opens the guide while it has not run.
    static void CheckSkinChipGuide();

private:
    void Show();
    const void* WaitKey() const { return &_shown; }

    bool _shown = false;
};

}  // namespace Redeem
