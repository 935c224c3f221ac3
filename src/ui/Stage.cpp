// The root's touch dispatch: touch events bubble from the object hit up the parent chain; a touch
// captured by an object also reaches it outside; a click goes to the nearest object that holds both
// where the touch began and where it ended, unless a drag cancelled it.
#include <algorithm>

#include "ui/GRoot.h"
#include "ui/GTextInput.h"

namespace ui {
namespace {

// Climbs from `object` through its containers, so an object holds itself, and a null `object` is
// held by nothing.
bool Holds(const GObject* ancestor, const GObject* object) {
    for (const GObject* o = object; o; o = o->container())
        if (o == ancestor) return true;
    return false;
}

// Climbs from `b` and stops at the first object that also holds `a`, which makes the result the
// nearest one. Returns null when the two share no container.
GObject* CommonAncestor(GObject* a, GObject* b) {
    for (GObject* o = b; o; o = o->container())
        if (Holds(o, a)) return o;
    return nullptr;
}

}  // namespace

void GRoot::HandleInput(const engine::InputEvent& e) {
    using T = engine::InputEventType;
    switch (e.type) {
        case T::TouchBegin: Begin(TouchFor(e.touchId), e.position); break;
        case T::TouchMove: Move(TouchFor(e.touchId), e.position); break;
        case T::TouchEnd: End(TouchFor(e.touchId), e.position); break;
        case T::KeyDown: Key(e.key); break;
        case T::TextInput: Type(e.text); break;
        case T::KeyUp: break;
    }
}

// Finds the touch by id or adds a fresh one, so it never fails. Begin, Move and End keep the id
// and look the touch up again after running handlers, because a handler may add touches to the
// list.
GRoot::Touch& GRoot::TouchFor(int id) {
    for (Touch& t : touches_)
        if (t.id == id) return t;
    touches_.push_back(Touch{});
    touches_.back().id = id;
    return touches_.back();
}

const GRoot::Touch* GRoot::FindTouch(int id) const {
    for (const Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

bool GRoot::IsTouching(int touchId) const {
    const Touch* t = FindTouch(touchId);
    return t && t->down;
}

Vector2 GRoot::TouchPosition(int touchId) const {
    const Touch* t = FindTouch(touchId);
    return t ? t->pos : Vector2{};
}

// Captors are held weakly: a capture does not keep its object alive. Capturing the same object
// twice has no further effect.
void GRoot::CaptureTouch(int touchId, GObject* object) {
    Touch& t = TouchFor(touchId);
    for (auto& w : t.captors)
        if (w.lock().get() == object) return;
    t.captors.push_back(object->shared_from_this());
}

void GRoot::UncaptureTouch(int touchId, GObject* object) {
    Touch& t = TouchFor(touchId);
    std::erase_if(t.captors, [object](const std::weak_ptr<GObject>& w) { return w.lock().get() == object; });
}

// The flag lasts until the next Begin of this touch clears it.
void GRoot::CancelClick(int touchId) { TouchFor(touchId).clickCancelled = true; }

// Falls back to the root itself where nothing is hit, so callers can use the target without a null
// check.
GObjectPtr GRoot::TargetAt(Vector2 point) {
    GObject* hit = HitTest(point);
    return hit ? hit->shared_from_this() : shared_from_this();
}

// Collects the chain as shared pointers before the first handler runs, so a handler may remove or
// release objects without breaking the walk. The whole chain is returned even after a stop, and
// CallCaptors then skips everything in it.
std::vector<GObjectPtr> GRoot::Bubble(const GObjectPtr& target, TouchPhase phase, const Touch& touch) {
    std::vector<GObjectPtr> chain;
    for (GObject* o = target.get(); o; o = o->container()) chain.push_back(o->shared_from_this());
    EventContext context;
    context.root_ = this;
    context.initiator_ = target.get();
    context.touchId_ = touch.id;
    context.position_ = touch.pos;
    for (auto& o : chain) {
        if (o->isDisposed()) continue;
        context.sender_ = o.get();
        o->DispatchTouch(phase, context);
        if (context.isPropagationStopped()) break;
    }
    return chain;
}

// Sends the phase to captors outside the bubble chain, so an object that Bubble already covered
// does not get the same event twice.
void GRoot::CallCaptors(const std::vector<GObjectPtr>& reached, TouchPhase phase, const Touch& touch,
                        GObject* initiator) {
    // Works on a copy, since a handler may capture or uncapture while the loop runs.
    auto captors = touch.captors;
    for (auto& weak : captors) {
        GObjectPtr captor = weak.lock();
        if (!captor || captor->isDisposed()) continue;
        if (std::find(reached.begin(), reached.end(), captor) != reached.end()) continue;
        EventContext context;
        context.root_ = this;
        context.sender_ = captor.get();
        context.initiator_ = initiator;
        context.touchId_ = touch.id;
        context.position_ = touch.pos;
        captor->DispatchTouch(phase, context);
    }
}

void GRoot::Begin(Touch& touch, Vector2 point) {
    touch.down = true;
    touch.pos = point;
    touch.captors.clear();
    touch.clickCancelled = false;
    int id = touch.id;
    GObjectPtr target = TargetAt(point);
    GObjectPtr popup = popup_.lock(), popupTarget = popupTarget_.lock();
    // An open popup closes unless the touch lands in it or in its popup target; the target is left
    // out so that it can handle the touch itself.
    if (popup && !Holds(popup.get(), target.get()) && !(popupTarget && Holds(popupTarget.get(), target.get())))
        HidePopup();
    GObject* input = nullptr;
    // Focus goes to the nearest text input at or above the target, or to null when there is none.
    for (GObject* o = target.get(); o && !input; o = o->container())
        if (o->asTextInput()) input = o;
    SetFocus(input);
    TouchFor(id).began = target;
    Bubble(target, TouchPhase::Begin, TouchFor(id));
}

void GRoot::Move(Touch& touch, Vector2 point) {
    // Moves of a touch that is not down are dropped, so handlers see no hovering.
    if (!touch.down) return;
    touch.pos = point;
    int id = touch.id;
    GObjectPtr target = TargetAt(point);
    auto reached = Bubble(target, TouchPhase::Move, TouchFor(id));
    CallCaptors(reached, TouchPhase::Move, TouchFor(id), target.get());
}

void GRoot::End(Touch& touch, Vector2 point) {
    if (!touch.down) return;
    // Cleared before the handlers run: IsTouching is already false inside an End handler.
    touch.down = false;
    touch.pos = point;
    int id = touch.id;
    GObjectPtr target = TargetAt(point);
    auto reached = Bubble(target, TouchPhase::End, TouchFor(id));
    CallCaptors(reached, TouchPhase::End, TouchFor(id), target.get());
    Touch& t = TouchFor(id);
    GObjectPtr began = t.began.lock();
    // Checked after the End handlers, since they may have cancelled the click or taken either
    // object off the stage.
    bool clicks = began && !t.clickCancelled && began->onStage() && target->onStage();
    t.began.reset();
    t.captors.clear();
    if (!clicks) return;
    // A press on a button's icon released on its label clicks the button, their nearest common
    // holder; the click bubbles up from there and reaches neither icon nor label.
    if (GObject* common = CommonAncestor(began.get(), target.get()))
        Bubble(common->shared_from_this(), TouchPhase::Click, TouchFor(id));
}

void GRoot::Key(const std::string& key) {
    if (GObject* f = focus())
        if (auto* input = f->asTextInput()) input->HandleKey(key);
}

void GRoot::Type(const std::string& text) {
    if (GObject* f = focus())
        if (auto* input = f->asTextInput()) input->InsertText(text);
}

}  // namespace ui
