/*
 * Keeps a component's children in an owning, ordered list and runs layout, drawing, touch search
 * and stage changes over it. Edits to the list set dirty flags, and the drawing order and the
 * bounding box are rebuilt from it only when next asked for. The drawing order is a separate list
 * of raw pointers, walked forwards to draw and backwards to find what a touch hits. Work that
 * calls into children runs over a copy of the list, because their handlers may change it.
 */
#include "ui/GComponent.h"

#include <algorithm>

#include "engine/Renderer.h"
#include "ui/Controller.h"
#include "ui/ScrollPane.h"
#include "ui/Transition.h"

namespace ui {

GComponent::GComponent() = default;

GComponent::~GComponent() {
    // Children are shared, so one held elsewhere can outlive this component and must not keep a
    // pointer to it.
    for (auto& child : children_) child->parent_ = nullptr;
}

GObjectPtr GComponent::AddChild(const GObjectPtr& child) { return AddChildAt(child, numChildren()); }

GObjectPtr GComponent::AddChildAt(const GObjectPtr& child, int index) {
    if (!child || child.get() == this) return child;
    if (child->parent_ == this) {
        SetChildIndex(child.get(), index);
        return child;
    }
    child->RemoveFromParent();
    // Clamped after the child has left its old parent, against the count at that moment: with 3
    // children, index 10 becomes 3 and appends.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    child->holder_ = nullptr;
    ChildOrderChanged();
    // Comes last, so the child's stage handlers already find it linked to its parent and in the
    // list.
    if (onStage()) child->EnterStage();
    return child;
}

GObjectPtr GComponent::RemoveChild(GObject* child, bool dispose) {
    int index = GetChildIndex(child);
    return index < 0 ? nullptr : RemoveChildAt(index, dispose);
}

GObjectPtr GComponent::RemoveChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This copy keeps the child alive once the list lets go of it, for the disposal and the return
    // value below.
    GObjectPtr child = children_[static_cast<size_t>(index)];
    if (child->onStage()) child->LeaveStage();
    // A stage handler may already have moved it.
    index = GetChildIndex(child.get());
    if (index >= 0) {
        children_.erase(children_.begin() + index);
        child->parent_ = nullptr;
        ChildOrderChanged();
    }
    if (dispose) child->Dispose();
    return child;
}

void GComponent::RemoveChildren(int begin, int end, bool dispose) {
    if (end < 0 || end > numChildren()) end = numChildren();
    // Goes from the back, so a removal does not shift the indexes still to be visited.
    for (int i = end - 1; i >= begin; --i) RemoveChildAt(i, dispose);
}

GObjectPtr GComponent::GetChild(const std::string& name) const {
    for (auto& child : children_)
        if (child->name() == name) return child;
    return nullptr;
}

GObjectPtr GComponent::GetChildAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[static_cast<size_t>(index)] : nullptr;
}

// Resolves one name per round: for "a.b" the dot is at 1, so "a" is looked up here, then the
// search starts at 2 inside that child and, with no dot left, returns "b". A step that is not a
// component ends the search with nullptr.
GObjectPtr GComponent::GetChildByPath(const std::string& path) const {
    const GComponent* at = this;
    GObjectPtr found;
    size_t start = 0;
    while (true) {
        if (!at) return nullptr;
        size_t dot = path.find('.', start);
        found = at->GetChild(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (!found || dot == std::string::npos) return found;
        at = found->asCom();
        start = dot + 1;
    }
}

int GComponent::GetChildIndex(const GObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void GComponent::SetChildIndex(const GObject* child, int index) {
    int from = GetChildIndex(child);
    if (from < 0) return;
    // The index is the child's final place, counted with it already taken out: moving A in A B C D
    // to 2 gives B C A D.
    index = std::clamp(index, 0, numChildren() - 1);
    if (index == from) return;
    GObjectPtr keep = children_[static_cast<size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    ChildOrderChanged();
}

Controller* GComponent::GetController(const std::string& name) const {
    for (auto& c : controllers_)
        if (c->name() == name) return c.get();
    return nullptr;
}

Controller* GComponent::GetControllerAt(int index) const {
    return index >= 0 && index < numControllers() ? controllers_[static_cast<size_t>(index)].get() : nullptr;
}

Controller& GComponent::AddController(std::string name, std::vector<std::string> pages) {
    // Each controller is allocated on its own, so references and pointers to it stay valid when
    // the vector grows.
    controllers_.push_back(std::make_unique<Controller>(this, std::move(name), std::move(pages)));
    return *controllers_.back();
}

void GComponent::ApplyController(Controller* controller) {
    // A copy, since a gear or handler reacting to the page may add or remove children during the
    // loop; it also keeps them alive until the end.
    auto children = children_;
    for (auto& child : children) child->HandleControllerChanged(controller);
}

void GComponent::ApplyAllControllers() {
    for (auto& c : controllers_) ApplyController(c.get());
}

Transition* GComponent::GetTransition(const std::string& name) const {
    for (auto& t : transitions_)
        if (t->name() == name) return t.get();
    return nullptr;
}

Transition& GComponent::AddTransition(std::unique_ptr<Transition> transition) {
    transitions_.push_back(std::move(transition));
    return *transitions_.back();
}

Transition* GComponent::GetTransitionAt(int index) const {
    return index >= 0 && index < numTransitions() ? transitions_[static_cast<size_t>(index)].get() : nullptr;
}

void GComponent::SetOverflow(Overflow overflow, ScrollDirection direction) {
    overflow_ = overflow;
    // Setting Scroll again replaces the pane too, so a pointer taken earlier from scrollPane() is
    // no longer valid.
    if (overflow == Overflow::Scroll) scrollPane_ = std::make_unique<ScrollPane>(this, direction);
    else scrollPane_.reset();
}

Vector2 GComponent::childOrigin() const { return scrollPane_ ? scrollPane_->pos() : Vector2{}; }

Rect GComponent::ChildrenBounds() {
    // Must precede the flag check, because a pending layout can move children and make the cached
    // box stale.
    EnsureBoundsCorrect();
    if (!boundsDirty_) return bounds_;
    boundsDirty_ = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (auto& child : children_) {
        if (!child->shown()) continue;
        // With the pivot as anchor, x and y give the pivot's place, not the corner: x 100, width
        // 50 and pivot 0.5 put the left edge at 75.
        float left = child->x() - (child->pivotAsAnchor() ? child->pivot().x * child->width() : 0);
        float top = child->y() - (child->pivotAsAnchor() ? child->pivot().y * child->height() : 0);
        float right = left + child->width() * child->scaleX(), bottom = top + child->height() * child->scaleY();
        // The first shown child starts the box, so the origin is not drawn into it: children
        // spanning 100 to 150 and 200 to 250 give x 100 and width 150. With none shown the box is
        // all zeros.
        if (!any) {
            x0 = left, y0 = top, x1 = right, y1 = bottom;
            any = true;
        }
        x0 = std::min(x0, left), y0 = std::min(y0, top), x1 = std::max(x1, right), y1 = std::max(y1, bottom);
    }
    bounds_ = {x0, y0, x1 - x0, y1 - y0};
    return bounds_;
}

const std::vector<GObject*>& GComponent::DrawOrder() {
    if (!orderDirty_) return drawOrder_;
    orderDirty_ = false;
    drawOrder_.clear();
    for (auto& child : children_) drawOrder_.push_back(child.get());
    // The sort must be stable to keep equal orders in child order: sorting orders 0, 1, 0 draw
    // children 0, 2, 1.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                     [](const GObject* a, const GObject* b) { return a->sortingOrder() < b->sortingOrder(); });
    return drawOrder_;
}

GObject* GComponent::HitTest(Vector2 local) {
    bool inside = Rect{0, 0, width(), height()}.Contains(local);
    if (clips() && !inside) return nullptr;
    EnsureBoundsCorrect();
    // Children are placed in scrolled space: with the pane at y 40, a touch at y 10 is tested at
    // 50. DrawContent shifts by the same origin the other way, so the two must change together.
    Vector2 p = local + childOrigin();
    const auto& order = DrawOrder();
    // Last drawn is on top, so it gets the first chance at the touch.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (GObject* hit = (*it)->HitTestFromParent(p)) return hit;
    // A scrolling area takes touches in the gaps between its children too, so a drag from anywhere
    // in it scrolls.
    return (opaque_ || scrollPane_) && inside ? this : nullptr;
}

void GComponent::DrawContent(engine::Renderer& renderer, const Matrix2D& world, float alpha, bool grayed) {
    // Layout runs before the origin and the drawing order are read, as it may change both.
    EnsureBoundsCorrect();
    if (clips()) renderer.PushClip({0, 0, width(), height()});
    Vector2 origin = childOrigin();
    Matrix2D childWorld = origin == Vector2{} ? world : world * Matrix2D::Translate(-origin.x, -origin.y);
    for (GObject* child : DrawOrder()) child->Draw(renderer, childWorld, alpha, grayed);
    if (clips()) renderer.PopClip();
}

void GComponent::OnSizeChanged(float, float) {
    if (scrollPane_) scrollPane_->OnViewResized();
}

void GComponent::HandleTouch(TouchPhase phase, EventContext& context) {
    if (scrollPane_) scrollPane_->HandleTouch(phase, context);
}

void GComponent::EnterStage() {
    GObject::EnterStage();
    auto children = children_;
    // Checked again for each child, as an earlier sibling's handler may have moved it away or
    // already put it on stage.
    for (auto& child : children)
        if (child->parent_ == this && !child->onStage()) child->EnterStage();
}

void GComponent::LeaveStage() {
    auto children = children_;
    for (auto& child : children)
        if (child->onStage()) child->LeaveStage();
    for (auto& t : transitions_) t->Stop(false, false);
    GObject::LeaveStage();
}

void GComponent::Dispose() {
    if (isDisposed()) return;
    // Holds this component until the function returns, in case disposal drops the last other
    // reference to it.
    auto keep = weak_from_this().lock();
    GObject::Dispose();
    auto children = children_;
    for (auto& child : children) child->Dispose();
    children_.clear();
    // drawOrder_ still has raw pointers to the released children; the flag makes DrawOrder rebuild
    // it before handing it out.
    orderDirty_ = true;
    for (auto& t : transitions_) t->Stop(false, false);
    for (auto& c : controllers_) c->onChanged.Clear();
    onScroll.Clear();
}

}  // namespace ui
