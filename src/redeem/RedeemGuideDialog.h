#pragma once
// The guided tour: each step dims the screen but a hole over its target, points a finger at it
// and explains it in a bubble; the target's own click moves the tour on. The last step starts the
// board's tutorial.
#include <memory>

#include "engine/Math.h"
#include "presenter/dialog/SDialogX.h"

namespace Redeem {

class RedeemGuideDialog : public Master::SDialogX<RedeemGuideDialog> {
public:
    static constexpr int FirstStep = 1001;
    static constexpr int DoneStep = 2006;

    RedeemGuideDialog();
    ~RedeemGuideDialog() override;

    float modalLayerAlpha() const override { return 0; }
    // The hole must sit on its target from the first frame: no scaling in.
    void DoShowAnimation() override { OnShowAnimationFinish(); }
    // The tour's own see-through layer, which lets touches through to a waiting target.
    void ShowModelLayer() override;
    void RemoveModalLayer() override;
    void InitData(const Args& args) override;
    void OnInit() override {}
    void OnEnter() override { ShowGuide(_initGuideId); }
    void OnExit() override {}
    void InitTouchListener() override {}
    void OnClose() override { ReleaseTarget(); }

    void ShowGuide(int guideId);
    int guideId() const { return _guideId; }

private:
    struct Step;
    static const Step* FindStep(int guideId);
    ui::GObject* Target(const Step& step) const;
    engine::Rect Screen() const;
    void PlaceTips(const Step& step, const engine::Rect& hole);
    void ShowMaskLater();
    void OnTargetClick();
    void ReleaseTarget();
    void SetWaiting(bool waiting);

    ui::GComponent* _maskSprite = nullptr;
    ui::GObject* _finger = nullptr;
    ui::GComponent* _tips = nullptr;
    int _guideId = 0;
    int _initGuideId = FirstStep;
    bool _allowTouchToNextGuide = false;
    ui::GGraphPtr _layer;
    std::weak_ptr<ui::GObject> _target;
    int _targetListener = 0;
    double _lastClickTime = -1;
};

}  // namespace Redeem
