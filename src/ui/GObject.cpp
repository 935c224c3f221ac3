/*
 * Carries the state common to UI objects and spreads its changes. A setter writes the value and
 * then, as the property needs, marks the cached matrix dirty, tells the parent, lets the matching
 * gear record the value and passes old and new rectangles to objects related to this one. Drawing
 * and hit testing go down from container to content through the local matrix, while global
 * coordinates are found by walking up the containers. Disposal and destruction undo the links to
 * groups, relations and tweens, which hold plain pointers.
 */
#include "ui/GObject.h"

#include "engine/Renderer.h"
#include "ui/GButton.h"
#include "ui/GComboBox.h"
#include "ui/GComponent.h"
#include "ui/GGraph.h"
#include "ui/GGroup.h"
#include "ui/GImage.h"
#include "ui/GLabel.h"
#include "ui/GList.h"
#include "ui/GLoader.h"
#include "ui/GMovieClip.h"
#include "ui/GProgressBar.h"
#include "ui/GRichTextField.h"
#include "ui/GRoot.h"
#include "ui/GTextInput.h"
#include "ui/Gear.h"

namespace ui {

GObject::GObject() : relations_(this) {}

GObject::~GObject() {
    // A copy is walked, because dropping relations may change the list of dependents.
    auto dependents = dependents_;
    for (GObject* d : dependents) d->relations_.RemoveTarget(this);
    if (group_) group_->RemoveMember(this);
    tween::Package::Kill(this, false);
}

void GObject::SetXY(float x, float y) {
    if (x == x_ && y == y_) return;
    // Taken before the fields change, since relations need both the old and the new rectangle.
    Rect before = RectInParent();
    x_ = x;
    y_ = y;
    Changed();
    UpdateGear(GearType::XY);
    OnPositionChanged(before.x, before.y);
    NotifyGeometry(before);
}

void GObject::SetSize(float width, float height) {
    if (width == width_ && height == height_) return;
    Rect before = RectInParent();
    width_ = width;
    height_ = height;
    Changed();
    UpdateGear(GearType::Size);
    OnSizeChanged(before.width, before.height);
    NotifyGeometry(before);
}

void GObject::SetScale(float sx, float sy) {
    if (sx == scaleX_ && sy == scaleY_) return;
    scaleX_ = sx;
    scaleY_ = sy;
    Changed();
}

void GObject::SetPivot(float px, float py, bool asAnchor) {
    pivotX_ = px;
    pivotY_ = py;
    pivotAsAnchor_ = asAnchor;
    Changed();
}

void GObject::SetRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    Changed();
    UpdateGear(GearType::Look);
}

void GObject::SetAlpha(float alpha) {
    alpha_ = alpha;
    UpdateGear(GearType::Look);
}

void GObject::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    if (parent_) parent_->ChildChanged();
}

// Groups can nest, so a hidden outer group hides members of the inner ones too.
bool GObject::shown() const { return visible_ && !gearHidden_ && (!group_ || group_->shown()); }

void GObject::SetTouchable(bool touchable) {
    touchable_ = touchable;
    UpdateGear(GearType::Look);
}

void GObject::SetGrayed(bool grayed) {
    grayed_ = grayed;
    UpdateGear(GearType::Look);
}

void GObject::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    if (parent_) parent_->ChildOrderChanged();
}

void GObject::SetGroup(GGroup* group) {
    if (group == group_) return;
    if (group_) group_->RemoveMember(this);
    group_ = group;
    if (group_) group_->AddMember(this);
}

// The parent wins when both are set; the holder links loader content to the tree above it.
GObject* GObject::container() const { return parent_ ? static_cast<GObject*>(parent_) : holder_; }

GRoot* GObject::root() const {
    const GObject* top = this;
    while (GObject* up = top->container()) top = up;
    // Gives nullptr while the topmost container is not a root, as for an object not yet added
    // anywhere.
    return dynamic_cast<GRoot*>(const_cast<GObject*>(top));
}

void GObject::RemoveFromParent() {
    if (parent_) parent_->RemoveChild(this);
}

void GObject::Dispose() {
    if (disposed_) return;
    auto keep = weak_from_this().lock();  // the parent may hold the last reference
    // Set before the removal, so a listener that disposes the object again returns at once, and
    // DispatchTouch can see that the listeners must not be called.
    disposed_ = true;
    RemoveFromParent();
    SetGroup(nullptr);
    relations_.Clear();
    tween::Package::Kill(this, false);
    for (EventListener* l : {&onClick, &onTouchBegin, &onTouchMove, &onTouchEnd, &onAddedToStage, &onRemovedFromStage})
        l->Clear();
}

GComponent* GObject::asCom() { return dynamic_cast<GComponent*>(this); }
GImage* GObject::asImage() { return dynamic_cast<GImage*>(this); }
GGraph* GObject::asGraph() { return dynamic_cast<GGraph*>(this); }
GTextField* GObject::asTextField() { return dynamic_cast<GTextField*>(this); }
GRichTextField* GObject::asRichTextField() { return dynamic_cast<GRichTextField*>(this); }
GTextInput* GObject::asTextInput() { return dynamic_cast<GTextInput*>(this); }
GLoader* GObject::asLoader() { return dynamic_cast<GLoader*>(this); }
GButton* GObject::asButton() { return dynamic_cast<GButton*>(this); }
GLabel* GObject::asLabel() { return dynamic_cast<GLabel*>(this); }
GProgressBar* GObject::asProgress() { return dynamic_cast<GProgressBar*>(this); }
GComboBox* GObject::asComboBox() { return dynamic_cast<GComboBox*>(this); }
GList* GObject::asList() { return dynamic_cast<GList*>(this); }
GMovieClip* GObject::asMovieClip() { return dynamic_cast<GMovieClip*>(this); }
GGroup* GObject::asGroup() { return dynamic_cast<GGroup*>(this); }

void GObject::AddRelation(GObject* target, RelationType type) {
    if (!target) target = parent_;
    // Without a target and a parent nothing is added, and an object cannot follow itself.
    if (target && target != this) relations_.Add(target, type);
}

void GObject::RemoveRelation(GObject* target, RelationType type) {
    relations_.Remove(target ? target : parent_, type);
}

void GObject::Center(bool follow) {
    GObject* target = parent_ ? static_cast<GObject*>(parent_) : static_cast<GObject*>(GRoot::inst());
    if (!target) return;
    Vector2 anchor = pivotAsAnchor_ ? Vector2{pivotX_ * width_, pivotY_ * height_} : Vector2{};
    // Rounded to whole units to avoid half positions: a width of 50 in a parent of 101 gives 25.5,
    // so 26. If the pivot 0.5 is the anchor, 25 is added and x becomes 51, with the left edge
    // still at 26.
    SetXY(std::round((target->width() - width_) / 2) + anchor.x, std::round((target->height() - height_) / 2) + anchor.y);
    if (follow) {
        AddRelation(target, RelationType::Center_Center);
        AddRelation(target, RelationType::Middle_Middle);
    }
}

void GObject::MakeFullScreen() {
    GRoot* r = GRoot::inst();
    if (!r) return;
    SetSize(r->width(), r->height());
    AddRelation(r, RelationType::Size);
}

Gear& GObject::AddGear(GearType type, Controller* controller) {
    auto& slot = gears_[static_cast<int>(type)];
    // Replaces and destroys an earlier gear of this type, so references to that one end here.
    slot = std::make_unique<Gear>(this, type, controller);
    return *slot;
}

void GObject::HandleControllerChanged(Controller* controller) {
    for (auto& gear : gears_)
        if (gear && gear->controller() == controller) gear->Apply(onStage_);
}

void GObject::UpdateGear(GearType type) {
    auto& gear = gears_[static_cast<int>(type)];
    // Skipped while a gear is writing, or it would record its own write as a new value for the
    // page.
    if (gear && !gearApplying_) gear->UpdateState();
}

const Matrix2D& GObject::LocalMatrix() const {
    if (!matrixDirty_) return localMatrix_;
    matrixDirty_ = false;
    float px = pivotX_ * width_, py = pivotY_ * height_;
    // The pivot's place in the parent, about which scale and rotation turn. At x 10, width 100 and
    // pivot 0.5 it is 60, so scale 2 spans -40 to 160; as the anchor it is 10, and the span is -90
    // to 110.
    float ox = pivotAsAnchor_ ? x_ : x_ + px, oy = pivotAsAnchor_ ? y_ : y_ + py;
    if (rotation_ == 0 && scaleX_ == 1 && scaleY_ == 1 && feedbackScale_ == 1) {
        localMatrix_ = Matrix2D::Translate(ox - px, oy - py);
        return localMatrix_;
    }
    // The rightmost factor applies first: the pivot goes to the origin, then come scale, rotation
    // and the move into the parent.
    Matrix2D m = Matrix2D::Translate(ox, oy) * Matrix2D::Rotate(rotation_) * Matrix2D::Scale(scaleX_, scaleY_) *
                 Matrix2D::Translate(-px, -py);
    // Multiplied on the right, so it acts in local space about the centre, wherever the pivot is.
    if (feedbackScale_ != 1) {
        float cx = width_ / 2, cy = height_ / 2;
        m = m * Matrix2D::Translate(cx, cy) * Matrix2D::Scale(feedbackScale_, feedbackScale_) *
            Matrix2D::Translate(-cx, -cy);
    }
    localMatrix_ = m;
    return localMatrix_;
}

Matrix2D GObject::LocalToGlobalMatrix() const {
    Matrix2D m = LocalMatrix();
    for (const GObject* c = container(); c; c = c->container()) {
        // Takes off the container's scroll before its own matrix applies: a child at y 120 in a
        // container scrolled by 100 lies at 20 in that container.
        Vector2 origin = c->childOrigin();
        m = c->LocalMatrix() * Matrix2D::Translate(-origin.x, -origin.y) * m;
    }
    return m;
}

Vector2 GObject::LocalToGlobal(Vector2 local) const { return LocalToGlobalMatrix().Apply(local); }

Vector2 GObject::GlobalToLocal(Vector2 global) const {
    auto inverse = LocalToGlobalMatrix().Inverse();
    // A matrix without an inverse, such as one with scale 0, gives (0, 0), which callers cannot
    // tell from a real point.
    return inverse ? inverse->Apply(global) : Vector2{};
}

Vector2 GObject::TransformPoint(Vector2 local, const GObject* target) const {
    Vector2 global = LocalToGlobal(local);
    return target ? target->GlobalToLocal(global) : global;
}

EventListener& GObject::TouchListener(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Begin: return onTouchBegin;
        case TouchPhase::Move: return onTouchMove;
        case TouchPhase::End: return onTouchEnd;
        case TouchPhase::Click: break;
    }
    return onClick;
}

void GObject::DispatchTouch(TouchPhase phase, EventContext& context) {
    HandleTouch(phase, context);
    if (!disposed_) TouchListener(phase).Call(context);
}

GObject* GObject::HitTest(Vector2 local) {
    return Rect{0, 0, width_, height_}.Contains(local) ? this : nullptr;
}

GObject* GObject::HitTestFromParent(Vector2 p) {
    if (!touchable_ || !shown()) return nullptr;
    const Matrix2D& m = LocalMatrix();
    Vector2 local;
    // Without scale or rotation a subtraction replaces the inverse, which is the common case when
    // many objects are tested.
    if (m.IsAxisAligned() && m.a == 1 && m.d == 1) {
        local = {p.x - m.tx, p.y - m.ty};
    } else {
        auto inverse = m.Inverse();
        // An object scaled to nothing has no area to hit.
        if (!inverse) return nullptr;
        local = inverse->Apply(p);
    }
    return HitTest(local);
}

void GObject::Draw(engine::Renderer& renderer, const Matrix2D& parent, float parentAlpha, bool parentGrayed) {
    if (!shown()) return;
    float alpha = parentAlpha * alpha_;
    // Alpha multiplies down the tree, 0.5 inside 0.5 giving 0.25, so at zero nothing held by this
    // object can show and the whole branch is skipped.
    if (alpha <= 0) return;
    Matrix2D world = parent * LocalMatrix();
    bool grayed = parentGrayed || grayed_;
    // The renderer's state is set here for this object and not restored afterwards, so DrawContent
    // has to draw its own parts before it draws other objects.
    renderer.SetTransform(world);
    renderer.SetAlpha(alpha);
    renderer.SetGrayed(grayed);
    DrawContent(renderer, world, alpha, grayed);
}

void GObject::DrawContent(engine::Renderer&, const Matrix2D&, float, bool) {}

void GObject::OnSizeChanged(float, float) {}

void GObject::OnPositionChanged(float, float) {}

void GObject::EnterStage() {
    // The flag changes before the listeners run, so they already see the new state; LeaveStage
    // does the same.
    onStage_ = true;
    onAddedToStage.Call(this);
}

void GObject::LeaveStage() {
    onStage_ = false;
    // Tweens end before the listeners are called, so none of the old ones is still moving the
    // object then.
    tween::Package::Kill(this, false);
    if (GRoot* r = GRoot::inst()) r->ForgetObject(this);
    onRemovedFromStage.Call(this);
}

void GObject::SetFeedbackScale(float scale) {
    feedbackScale_ = scale;
    Changed();
}

void GObject::Changed() {
    matrixDirty_ = true;
    if (parent_) parent_->ChildChanged();
}

void GObject::NotifyGeometry(const Rect& before) {
    if (group_) group_->MemberChanged();
    if (dependents_.empty()) return;
    // A copy again, as a dependent's reaction may add or remove relations.
    auto dependents = dependents_;
    for (GObject* d : dependents) {
        // Children live in this object's own space, so for them its rectangle starts at (0, 0)
        // both times. Moving a 200 wide parent from x 10 to 30 gives them equal rectangles and no
        // shift, while a sibling sees the move by 20.
        bool isParent = d->parent_ == this;
        Rect was = isParent ? Rect{0, 0, before.width, before.height} : before;
        Rect now = isParent ? Rect{0, 0, width_, height_} : RectInParent();
        d->relations_.OnTargetChanged(this, was, now);
    }
}

}  // namespace ui
