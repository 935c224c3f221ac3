/*
 * Keeps one property of an owner object in step with the selected page of a controller. Apply
 * looks up that page's value and sends it to the owner through Write, either at once or step by
 * step from a tween. UpdateState goes the other way: it captures the owner's property and stores
 * it for the page. The gear enters itself in its controller's list when made and leaves it when
 * destroyed.
 */
#include "ui/Gear.h"

#include <algorithm>

#include "ui/Controller.h"
#include "ui/GComponent.h"

namespace ui {
namespace {

// Starts from b, so what cannot be blended (grayed, touchable, colour, text) has its target value
// from the first step.
Gear::Value Mix(const Gear::Value& a, const Gear::Value& b, float t) {
    Gear::Value v = b;
    v.vec = a.vec + (b.vec - a.vec) * t;
    v.alpha = engine::Lerp(a.alpha, b.alpha, t);
    v.rotation = engine::Lerp(a.rotation, b.rotation, t);
    return v;
}

}  // namespace

// Capture reads owner_ and type_, so both must stay declared before default_ in the class.
Gear::Gear(GObject* owner, GearType type, Controller* controller)
    : owner_(owner), type_(type), controller_(controller), default_(Capture()) {
    if (controller_) controller_->gears_.push_back(this);
}

Gear::~Gear() {
    if (controller_) std::erase(controller_->gears_, this);
}

void Gear::SetTween(float duration, tween::Ease ease) {
    tweenDuration_ = duration;
    tweenEase_ = ease;
}

bool Gear::Shows() const {
    int page = controller_ ? controller_->selectedIndex() : -1;
    return std::find(shown_.begin(), shown_.end(), page) != shown_.end();
}

// The reference points into values_ or default_; Apply takes a copy, which its tween can keep.
const Gear::Value& Gear::Selected() const {
    auto it = values_.find(controller_ ? controller_->selectedIndex() : -1);
    return it == values_.end() ? default_ : it->second;
}

void Gear::Apply(bool animate) {
    if (type_ == GearType::Display) {
        owner_->gearHidden_ = !Shows();
        if (owner_->parent_) owner_->parent_->ChildChanged();
        return;
    }
    // The old tween has to stop before Capture below, so that the new one starts from where the
    // object stands now.
    if (running_) running_->Kill(false);
    running_.reset();
    const Value target = Selected();
    bool tweens = type_ == GearType::XY || type_ == GearType::Size || type_ == GearType::Look;
    if (!animate || !tweens || tweenDuration_ <= 0) return Write(target);
    Value from = Capture();
    // Shared by the tween's getter and setter, which outlive this call.
    auto progress = std::make_shared<float>(0.f);
    running_ = tween::To([progress] { return *progress; },
                         [this, from, target, progress](float p) {
                             *progress = p;
                             Write(Mix(from, target, p));
                         },
                         1.f, tweenDuration_);
    running_->SetEase(tweenEase_).SetTarget(owner_);
    // UpdateState ignores changes while running_ is set, so a killed tween has to clear it.
    running_->OnKill([this] { running_.reset(); });
}

void Gear::ChangePageTexts(const std::function<std::string(const std::string&)>& change) {
    bool changed = false;
    for (auto& [page, value] : values_) {
        std::string text = change(value.text);
        changed = changed || text != value.text;
        value.text = std::move(text);
    }
    if (changed) Apply(false);
}

void Gear::UpdateState() {
    if (running_) return;  // values written by the tween are not the page's value
    Value v = Capture();
    // A page without its own entry changes default_, which the other pages without one share: with
    // a value for page 1 only, a change on page 0 also shows on page 2.
    auto it = values_.find(controller_ ? controller_->selectedIndex() : -1);
    if (it == values_.end()) default_ = v;
    else it->second = v;
}

// Fills only the fields of this gear's type; the rest keep Value's defaults.
Gear::Value Gear::Capture() const {
    Value v;
    switch (type_) {
        case GearType::XY: v.vec = owner_->xy(); break;
        case GearType::Size: v.vec = owner_->size(); break;
        case GearType::Look:
            v.alpha = owner_->alpha();
            v.rotation = owner_->rotation();
            v.grayed = owner_->grayed();
            v.touchable = owner_->touchable();
            break;
        case GearType::Color: v.color = owner_->color(); break;
        case GearType::Text: v.text = owner_->text(); break;
        case GearType::Icon: v.text = owner_->icon(); break;
        case GearType::Display: break;
    }
    return v;
}

void Gear::Write(const Value& v) {
    owner_->gearApplying_ = true;
    switch (type_) {
        case GearType::XY: owner_->SetXY(v.vec.x, v.vec.y); break;
        case GearType::Size: owner_->SetSize(v.vec.x, v.vec.y); break;
        case GearType::Look:
            owner_->SetAlpha(v.alpha);
            owner_->SetRotation(v.rotation);
            owner_->SetGrayed(v.grayed);
            owner_->SetTouchable(v.touchable);
            break;
        case GearType::Color: owner_->SetColor(v.color); break;
        case GearType::Text: owner_->SetText(v.text); break;
        case GearType::Icon: owner_->SetIcon(v.text); break;
        case GearType::Display: break;
    }
    owner_->gearApplying_ = false;
}

}  // namespace ui
