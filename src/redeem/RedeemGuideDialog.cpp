/*
 * Runs the guided tour from a fixed table of steps. ShowGuide looks up a step, finds its target,
 * stores the step's id, places the hole, finger and bubble, and listens to the target's click;
 * OnTargetClick then shows the next step or stores where the tour goes on and closes. One weak
 * target and one listener id are held at a time, so ReleaseTarget has to run before another target
 * is taken. The transparent layer blocks touches, except while a step waits for a target beneath
 * it, and is itself the target of the last step.
 */
#include "redeem/RedeemGuideDialog.h"

#include <algorithm>
#include <array>

#include "engine/Time.h"
#include "redeem/GuideHole.h"
#include "redeem/RedeemBoard.h"
#include "redeem/RedeemDialog.h"
#include "redeem/RedeemEventTrack.h"
#include "redeem/RedeemInitMgr.h"
#include "redeem/RedeemPresenter.h"
#include "tween/Tween.h"

namespace Redeem {

// The id serves three ends: it finds the step, it is stored as the player's progress, and as text
// it names the bubble's page.
struct RedeemGuideDialog::Step {
    int id;
    const char* target;  // a child of the catalogue; "" for the steps aimed elsewhere
    float margin;
    int next;  // 0: the tour leaves the dialog
    bool overlay;  // the target is the catalogue's frame for the tour, hidden once tapped
};

namespace {

constexpr int SortingOrder = 100;
constexpr float ShowDelay = 0.2f;
constexpr float FadeDuration = 0.2f;
constexpr double ClickInterval = 0.5;
constexpr float TipsGap = 50;

RedeemPresenter& Presenter() { return *RedeemPresenter::Instance(); }

}  // namespace

// 2003 is kept for tours stored at it; 2002 moves on to 2004 directly. The catalogue lays "guide2"
// over its first card and "guide3" over the cards below it.
const RedeemGuideDialog::Step* RedeemGuideDialog::FindStep(int guideId) {
    static const std::array<Step, 6> steps = {{
        {1001, "", 50, 0, false},
        {2001, "topList", 0, 2002, false},
        {2002, "guide2", 0, 2004, true},
        {2003, "guide3", 0, 2004, true},
        {2004, "blockClose", 20, 2005, false},
        {2005, "", 0, 0, false},
    }};
    auto found = std::find_if(steps.begin(), steps.end(), [guideId](const Step& s) { return s.id == guideId; });
    return found == steps.end() ? nullptr : &*found;
}

RedeemGuideDialog::RedeemGuideDialog() {
    SetContentWith("Redeems", "指引页面", FixMode::Full);
    SetSortingOrder(SortingOrder);
    _maskSprite = contentPane()->GetChild("mask")->asCom();
    _finger = contentPane()->GetChild("finger").get();
    _tips = contentPane()->GetChild("tips")->asCom();
}

RedeemGuideDialog::~RedeemGuideDialog() { ReleaseTarget(); }

void RedeemGuideDialog::InitData(const Args& args) { _initGuideId = TryGetArgs<int>(args, 0, FirstStep); }

void RedeemGuideDialog::ShowModelLayer() {
    ui::GRoot* root = ui::GRoot::inst();
    // The tour keeps one layer, so a second call while it exists adds nothing.
    if (_layer || !root) return;
    _layer = std::make_shared<ui::GGraph>();
    _layer->DrawRect(root->width(), root->height(), 0, ui::Color::Black(), ui::Color::Black());
    _layer->SetAlpha(0);
    _layer->SetName("RedeemGuideLayer");
    _layer->SetSortingOrder(SortingOrder);
    root->AddChild(_layer);
    // Keeps the layer covering the whole root when the root changes size.
    _layer->AddRelation(root, ui::RelationType::Size);
}

void RedeemGuideDialog::RemoveModalLayer() {
    if (!_layer) return;
    _layer->Dispose();
    _layer.reset();
}

// Null means there is nothing to point at, for instance because the catalogue is closed; ShowGuide
// then closes the tour instead of waiting for a click that cannot come.
ui::GObject* RedeemGuideDialog::Target(const Step& step) const {
    if (step.id == FirstStep) return RedeemInitMgr::redeemButton();
    if (step.target[0] == '\0') return _layer.get();
    RedeemDialog* catalogue = RedeemDialog::instance();
    return catalogue ? catalogue->contentPane()->GetChild(step.target).get() : nullptr;
}

void RedeemGuideDialog::ShowGuide(int guideId) {
    if (guideId == _guideId) return;
    ReleaseTarget();
    const Step* step = FindStep(guideId);
    ui::GObject* target = step ? Target(*step) : nullptr;
    if (!target) {
        _maskSprite->SetVisible(false);
        Close();
        return;
    }
    _guideId = guideId;
    // The id is stored when the step appears, not when it is tapped, so a tour broken off here is
    // stored at the step last shown.
    Presenter().SetguideId(guideId);
    RedeemEventTrack::ShowGuide(guideId);

    const engine::Rect hole = GuideHole::Grown(GuideHole::DrawnBounds(*target, *_maskSprite), step->margin, Screen());
    GuideHole::Place(*_maskSprite, hole);
    _finger->SetXY(hole.x + hole.width / 2, hole.y + hole.height / 2);
    PlaceTips(*step, hole);
    ShowMaskLater();

    _target = target->shared_from_this();
    _targetListener = target->onClick.Add([this] { OnTargetClick(); });
    // When the layer is the target it must stay touchable, or the closing tap would never reach
    // it.
    SetWaiting(target != _layer.get());
}

engine::Rect RedeemGuideDialog::Screen() const { return {0, 0, _maskSprite->width(), _maskSprite->height()}; }

void RedeemGuideDialog::PlaceTips(const Step& step, const engine::Rect& hole) {
    _tips->GetController("guide")->SetSelectedPage(std::to_string(step.id));
    _tips->SetVisible(false);
    if (step.id == 2004) return;
    // The bubble is centred on the hole and sits above it. With a hole at x 200, y 600, 100 wide,
    // and a bubble of 300 by 120, x is 200 + (100 - 300) / 2 = 100 and y is 600 - 50 - 120 = 430.
    engine::Rect box{hole.x + (hole.width - _tips->width()) / 2, hole.y - TipsGap - _tips->height(), _tips->width(),
                     _tips->height()};
    if (step.id == 2001) box.y = hole.y + hole.height + 100;
    if (step.id == FirstStep) box = {100, hole.y + hole.height + 200, box.width, box.height};
    box = GuideHole::Beside(box, hole, Screen());
    _tips->SetXY(box.x, box.y);
    _tips->SetVisible(true);
}

void RedeemGuideDialog::ShowMaskLater() {
    // PlaceTips has left the bubble visible only if the step uses one. This must be read before
    // both parts are hidden, or the delayed fade could not tell.
    const bool withTips = _tips->visible();
    _maskSprite->SetVisible(false);
    _tips->SetVisible(false);
    tween::Interval(ShowDelay)->SetTarget(this).OnComplete([this, withTips] {
        for (ui::GObject* part : {static_cast<ui::GObject*>(_maskSprite), static_cast<ui::GObject*>(_tips)}) {
            if (part == _tips && !withTips) continue;
            part->SetVisible(true);
            part->SetAlpha(0);
            part->TweenFade(1, FadeDuration);
        }
    });
}

void RedeemGuideDialog::SetWaiting(bool waiting) {
    _allowTouchToNextGuide = true;
    if (_layer) _layer->SetTouchable(!waiting);
}

void RedeemGuideDialog::OnTargetClick() {
    const double now = engine::Time::realtimeSinceStartup();
    // The flag lets one tap through per step, and the clock also covers the step that follows.
    // After a tap accepted at 10.0 s, one at 10.3 s is ignored and one at 10.5 s counts. A
    // negative time means no tap has been accepted yet.
    if (!_allowTouchToNextGuide || (_lastClickTime >= 0 && now - _lastClickTime < ClickInterval)) return;
    _lastClickTime = now;
    _allowTouchToNextGuide = false;
    _maskSprite->SetVisible(false);
    if (_layer) _layer->SetTouchable(true);
    // The click is only listened to after ShowGuide found the step, so the lookup cannot be null.
    // The step lives in the static table and can still be read after Close.
    const Step& step = *FindStep(_guideId);
    if (auto target = _target.lock(); target && step.overlay) target->SetVisible(false);
    if (step.id == FirstStep) RedeemEventTrack::ClickRedeemIcon();
    if (step.id == 2004) RedeemEventTrack::ClickRedeemClose();
    if (step.next != 0) {
        ShowGuide(step.next);
        return;
    }
    // After 1001 the stored id becomes 2001, where the catalogue's part begins; after 2005 it
    // becomes 2006, which is past the last step.
    Presenter().SetguideId(step.id == FirstStep ? RedeemDialog::FirstGuideStep : DoneStep);
    Close();
    if (step.id == 2005)
        if (const auto& start = RedeemBoard::instance().startTutorial) start();
}

// Repeated calls do no harm: once the target is reset, or has died by itself, there is no listener
// left to remove.
void RedeemGuideDialog::ReleaseTarget() {
    if (auto target = _target.lock()) target->onClick.Remove(_targetListener);
    _target.reset();
    _allowTouchToNextGuide = false;
}

}  // namespace Redeem
