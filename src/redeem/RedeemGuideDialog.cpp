/*
 * Runs the guided tour: it dims the screen around a hole over the current target and points a
 * finger at it. ShowGuide finds the step in a table, saves it as progress, places the parts and
 * listens for a tap; OnTargetClick then moves on or ends the tour. Step 1001 aims at the redeem
 * button, 2001 to 2004 at children of the open RedeemDialog, and 2005 at the full-screen layer.
 * ReleaseTarget runs before each new target and on destruction, so one click handler at most is
 * attached.
 */
#include "redeem/RedeemGuideDialog.h"

#include <algorithm>
#include <array>

#include "engine/Time.h"
#include "redeem/RedeemBoard.h"
#include "redeem/RedeemDialog.h"
#include "redeem/RedeemEventTrack.h"
#include "redeem/RedeemInitMgr.h"
#include "redeem/RedeemPresenter.h"
#include "tween/Tween.h"

namespace Redeem {

struct RedeemGuideDialog::Step {
    int id;
    const char* target;  // a child of the catalogue; "" for the steps aimed elsewhere
    engine::Vector2 area;  // 0: the target's own size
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
constexpr float MaskAlpha = 0.7f;

RedeemPresenter& Presenter() { return *RedeemPresenter::Instance(); }

// Converts two opposite corners instead of scaling the size, so the result follows the target's
// own scaling; min and abs keep it positive if an axis is flipped. A given area is measured from
// the target's local origin.
engine::Rect GlobalBounds(const ui::GObject& target, engine::Vector2 area) {
    const engine::Vector2 size = area.x > 0 ? area : engine::Vector2{target.width(), target.height()};
    const engine::Vector2 from = target.LocalToGlobal({0, 0});
    const engine::Vector2 to = target.LocalToGlobal(size);
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

}  // namespace

// 2003 is kept for tours stored at it; 2002 moves on to 2004 directly.
const RedeemGuideDialog::Step* RedeemGuideDialog::FindStep(int guideId) {
    static const std::array<Step, 6> steps = {{
        {1001, "", {0, 0}, 50, 0, false},
        {2001, "topList", {0, 0}, 0, 2002, false},
        {2002, "guide2", {964, 392}, 0, 2004, true},
        {2003, "guide3", {981, 448}, 0, 2004, true},
        {2004, "blockClose", {0, 0}, 20, 2005, false},
        {2005, "", {0, 0}, 0, 0, false},
    }};
    // The pointer leads into a static table and stays valid after the call. An unknown id gives
    // nullptr, on which ShowGuide closes the dialog.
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
    // A second call keeps the existing layer, so the root never holds two from this dialog.
    if (_layer || !root) return;
    _layer = std::make_shared<ui::GGraph>();
    _layer->DrawRect(root->width(), root->height(), 0, ui::Color::Black(), ui::Color::Black());
    // Invisible on purpose: the layer serves to catch touches and to be the tap target of step
    // 2005.
    _layer->SetAlpha(0);
    _layer->SetName("RedeemGuideLayer");
    _layer->SetSortingOrder(SortingOrder);
    root->AddChild(_layer);
    _layer->AddRelation(root, ui::RelationType::Size);
}

void RedeemGuideDialog::RemoveModalLayer() {
    if (!_layer) return;
    // The root holds the layer as a child, so dropping the pointer alone would not take it off the
    // screen.
    _layer->Dispose();
    _layer.reset();
}

ui::GObject* RedeemGuideDialog::Target(const Step& step) const {
    // Must be tested before the empty name, because step 1001 has an empty target too and would
    // otherwise be aimed at the layer.
    if (step.id == FirstStep) return RedeemInitMgr::redeemButton();
    if (step.target[0] == '\0') return _layer.get();
    RedeemDialog* catalogue = RedeemDialog::instance();
    return catalogue ? catalogue->contentPane()->GetChild(step.target).get() : nullptr;
}

void RedeemGuideDialog::ShowGuide(int guideId) {
    // Showing the current step again would save and track it twice.
    if (guideId == _guideId) return;
    // Comes before the lookup, so the old handler is gone even when the new step has no target and
    // the dialog closes.
    ReleaseTarget();
    const Step* step = FindStep(guideId);
    ui::GObject* target = step ? Target(*step) : nullptr;
    if (!target) {
        _maskSprite->SetVisible(false);
        Close();
        return;
    }
    _guideId = guideId;
    // Saved when the step appears, not when it is tapped, so an interrupted tour resumes at this
    // step.
    Presenter().SetguideId(guideId);
    RedeemEventTrack::ShowGuide(guideId);

    engine::Rect hole = GlobalBounds(*target, step->area);
    // The margin grows the hole on all four sides: a 100 by 60 target with margin 20 gets a 140 by
    // 100 hole that starts 20 further left and up.
    hole = {hole.x - step->margin, hole.y - step->margin, hole.width + 2 * step->margin, hole.height + 2 * step->margin};
    _hole = hole;
    PlaceMask(hole);
    _finger->SetXY(hole.x + hole.width / 2, hole.y + hole.height / 2);
    PlaceTips(*step, hole);
    ShowMaskLater();

    _target = target->shared_from_this();
    _targetListener = target->onClick.Add([this] { OnTargetClick(); });
    // The layer has to let touches through to a target below it, but must take them when it is the
    // target itself.
    SetWaiting(target != _layer.get());
}

// Four dim panes around the hole; touches inside it reach what lies below.
void RedeemGuideDialog::PlaceMask(const engine::Rect& hole) {
    const float w = contentPane()->width(), h = contentPane()->height();
    const float right = hole.x + hole.width, bottom = hole.y + hole.height;
    auto place = [this](const char* name, float x, float y, float width, float height) {
        ui::GObject* pane = _maskSprite->GetChild(name).get();
        pane->SetXY(x, y);
        // A hole reaching past the edge would give a negative size: with height 1000 and a hole
        // ending at 1030, the bottom pane would be -30 high, so it becomes 0.
        pane->SetSize(std::max(width, 0.f), std::max(height, 0.f));
    };
    place("top", 0, 0, w, hole.y);
    place("bottom", 0, bottom, w, h - bottom);
    place("left", 0, hole.y, hole.x, hole.height);
    place("right", right, hole.y, w - right, hole.height);
}

void RedeemGuideDialog::PlaceTips(const Step& step, const engine::Rect& hole) {
    _tips->GetController("guide")->SetSelectedPage(std::to_string(step.id));
    _tips->SetVisible(false);
    // This step keeps its tips hidden, and ShowMaskLater reads that visibility to decide whether
    // to fade them in.
    if (step.id == 2004) return;
    const float w = contentPane()->width(), h = contentPane()->height();
    float x = hole.x + (hole.width - _tips->width()) / 2;
    float y = hole.y - TipsGap - _tips->height();
    if (step.id == 2001) y = hole.y + hole.height + 100;
    if (step.id == FirstStep) {
        x = 100;
        y = hole.y + hole.height + 200;
    }
    // Keeps the tips on screen when the hole is near an edge. They must be no larger than the
    // dialog, as std::clamp needs its lower bound not to exceed the upper.
    _tips->SetXY(std::clamp(x, 0.f, w - _tips->width()), std::clamp(y, 0.f, h - _tips->height()));
    _tips->SetVisible(true);
}

void RedeemGuideDialog::ShowMaskLater() {
    // Read before the tips are hidden two lines below; PlaceTips must therefore have run first.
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
        // The dimming sits on the panes while the fade runs on their parent, so the mask goes from
        // clear to 0.7 rather than to solid.
        for (const char* pane : {"top", "bottom", "left", "right"}) _maskSprite->GetChild(pane)->SetAlpha(MaskAlpha);
    });
}

void RedeemGuideDialog::SetWaiting(bool waiting) {
    _allowTouchToNextGuide = true;
    if (_layer) _layer->SetTouchable(!waiting);
}

void RedeemGuideDialog::OnTargetClick() {
    const double now = engine::Time::realtimeSinceStartup();
    // The flag allows one tap per step; the interval also spans steps, so a tap 0.3 seconds after
    // the last accepted one is dropped even if the next step is already waiting. A negative
    // _lastClickTime means no tap yet.
    if (!_allowTouchToNextGuide || (_lastClickTime >= 0 && now - _lastClickTime < ClickInterval)) return;
    _lastClickTime = now;
    _allowTouchToNextGuide = false;
    _maskSprite->SetVisible(false);
    // The layer takes touches again until SetWaiting, called for the next step, decides anew.
    if (_layer) _layer->SetTouchable(true);
    const Step& step = *FindStep(_guideId);
    if (auto target = _target.lock(); target && step.overlay) target->SetVisible(false);
    if (step.id == FirstStep) RedeemEventTrack::ClickRedeemIcon();
    if (step.id == 2004) RedeemEventTrack::ClickRedeemClose();
    if (step.next != 0) {
        ShowGuide(step.next);
        return;
    }
    // Only 1001 and 2005 have no next step. The first leaves progress at 2001, where the catalogue
    // picks the tour up; the second marks it done.
    Presenter().SetguideId(step.id == FirstStep ? RedeemDialog::FirstGuideStep : DoneStep);
    Close();
    if (step.id == 2005)
        if (const auto& start = RedeemBoard::instance().startTutorial) start();
}

void RedeemGuideDialog::ReleaseTarget() {
    // The lock skips a target that was destroyed with its screen. Clearing the flag afterwards
    // makes OnTargetClick ignore taps until SetWaiting arms the next step.
    if (auto target = _target.lock()) target->onClick.Remove(_targetListener);
    _target.reset();
    _allowTouchToNextGuide = false;
}

}  // namespace Redeem
