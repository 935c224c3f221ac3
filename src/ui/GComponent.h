#pragma once
// A component: a container of children (found by name, index or dotted path) with controllers,
// transitions, and optionally clipping and scrolling of its area.
#include <memory>
#include <string>
#include <vector>

#include "ui/GObject.h"

namespace ui {

enum class Overflow { Visible, Hidden, Scroll };
enum class ScrollDirection { Vertical, Horizontal, Both };

class GComponent : public GObject {
public:
    GComponent();
    ~GComponent() override;

    GObjectPtr AddChild(const GObjectPtr& child);
    GObjectPtr AddChildAt(const GObjectPtr& child, int index);
    // The removed child, or nullptr when it is not a child; `dispose` also disposes it.
    GObjectPtr RemoveChild(GObject* child, bool dispose = false);
    GObjectPtr RemoveChild(const GObjectPtr& child, bool dispose = false) { return RemoveChild(child.get(), dispose); }
    GObjectPtr RemoveChildAt(int index, bool dispose = false);
    // Children in [begin, end); end -1 = to the last.
    void RemoveChildren(int begin = 0, int end = -1, bool dispose = false);

    GObjectPtr GetChild(const std::string& name) const;   // the first child of that name
    GObjectPtr GetChildAt(int index) const;
    // "a.b.c": child a, its child b, its child c; nullptr when a step is missing.
    GObjectPtr GetChildByPath(const std::string& path) const;
    int GetChildIndex(const GObject* child) const;         // -1 when absent
    void SetChildIndex(const GObject* child, int index);
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<GObjectPtr>& children() const { return children_; }

    Controller* GetController(const std::string& name) const;
    Controller* GetControllerAt(int index) const;
    Controller& AddController(std::string name, std::vector<std::string> pages);
    int numControllers() const { return static_cast<int>(controllers_.size()); }
    // Applies a controller's page to the children's gears.
    void ApplyController(Controller* controller);
    // Applies every controller's page (after building).
    void ApplyAllControllers();

    Transition* GetTransition(const std::string& name) const;
    Transition& AddTransition(std::unique_ptr<Transition> transition);
    int numTransitions() const { return static_cast<int>(transitions_.size()); }
    Transition* GetTransitionAt(int index) const;

    // An opaque component, or one that scrolls, catches touches over its whole area; otherwise
    // only its children do.
    bool opaque() const { return opaque_; }
    void SetOpaque(bool opaque) { opaque_ = opaque; }
    Overflow overflow() const { return overflow_; }
    // Hidden clips the children to the area; Scroll clips and scrolls them.
    void SetOverflow(Overflow overflow, ScrollDirection direction = ScrollDirection::Vertical);
    ScrollPane* scrollPane() const { return scrollPane_.get(); }
    Vector2 childOrigin() const override;
    // The bounding box of the shown children in the children's space.
    Rect ChildrenBounds();
    // Lays out what is pending (lists) before positions are read.
    virtual void EnsureBoundsCorrect() {}

    // Sender: this component. Fired whenever the scroll position changes.
    EventListener onScroll;

    // Called once after the component was built from its package item, children included; custom
    // classes bound to items look up their children here.
    virtual void OnConstruct() {}

    GObject* HitTest(Vector2 local) override;
    void Dispose() override;

    // Children report changes of geometry and order here.
    virtual void ChildChanged() { boundsDirty_ = true; }
    void ChildOrderChanged() {
        orderDirty_ = true;
        ChildChanged();
    }

protected:
    void DrawContent(engine::Renderer& renderer, const Matrix2D& world, float alpha, bool grayed) override;
    void OnSizeChanged(float oldWidth, float oldHeight) override;
    void HandleTouch(TouchPhase phase, EventContext& context) override;
    void EnterStage() override;
    void LeaveStage() override;
    bool clips() const { return overflow_ != Overflow::Visible; }
    // Children in drawing order (sorting order, then index).
    const std::vector<GObject*>& DrawOrder();

private:
    std::vector<GObjectPtr> children_;
    std::vector<GObject*> drawOrder_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    std::unique_ptr<ScrollPane> scrollPane_;
    bool opaque_ = false;
    Overflow overflow_ = Overflow::Visible;
    bool orderDirty_ = true;
    bool boundsDirty_ = true;
    Rect bounds_;
};

}  // namespace ui
