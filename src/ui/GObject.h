#pragma once
// The base of every UI object: geometry, look, flags, events, gears, relations and tweens.
// Objects are shared pointers; a parent owns its children and a child knows its parent by pointer.
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tween/Tween.h"
#include "ui/Event.h"
#include "ui/Relations.h"
#include "ui/Types.h"

namespace engine { class Renderer; }

namespace ui {

class Gear;
enum class TouchPhase { Begin, Move, End, Click };
enum class GearType { Display, XY, Size, Look, Color, Text, Icon };
constexpr int kGearTypes = 7;

class GObject : public std::enable_shared_from_this<GObject> {
public:
    GObject();
    virtual ~GObject();
    GObject(const GObject&) = delete;
    GObject& operator=(const GObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Position of the top-left corner in the parent, or of the pivot when the pivot is the anchor.
    float x() const { return x_; }
    float y() const { return y_; }
    Vector2 xy() const { return {x_, y_}; }
    void SetXY(float x, float y);
    void SetX(float x) { SetXY(x, y_); }
    void SetY(float y) { SetXY(x_, y); }

    float width() const { return width_; }
    float height() const { return height_; }
    Vector2 size() const { return {width_, height_}; }
    void SetSize(float width, float height);
    void SetWidth(float width) { SetSize(width, height_); }
    void SetHeight(float height) { SetSize(width_, height); }

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    Vector2 scale() const { return {scaleX_, scaleY_}; }
    void SetScale(float sx, float sy);

    // Pivot as fractions of the size; scale and rotation turn about it. As the anchor, the position
    // (unchanged by this call) is where the pivot is.
    Vector2 pivot() const { return {pivotX_, pivotY_}; }
    bool pivotAsAnchor() const { return pivotAsAnchor_; }
    void SetPivot(float px, float py, bool asAnchor = false);

    float rotation() const { return rotation_; }  // degrees, clockwise
    void SetRotation(float degrees);

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);

    bool visible() const { return visible_; }
    void SetVisible(bool visible);
    // Visible, not hidden by a display gear, and its group (if any) shown.
    bool shown() const;

    bool touchable() const { return touchable_; }
    void SetTouchable(bool touchable);

    bool grayed() const { return grayed_; }
    virtual void SetGrayed(bool grayed);

    // Among siblings, higher orders are drawn later and hit first.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    const std::any& data() const { return data_; }
    void SetData(std::any data) { data_ = std::move(data); }

    // Text and icon of the kinds that have them (text fields, buttons, labels, loaders, combo boxes).
    virtual std::string text() const { return {}; }
    virtual void SetText(const std::string&) {}
    virtual std::string icon() const { return {}; }
    virtual void SetIcon(const std::string&) {}
    // The colour of the kinds that have one (graph fill, image and loader tint, text colour).
    virtual Color color() const { return Color::White(); }
    virtual void SetColor(Color) {}

    GComponent* parent() const { return parent_; }
    GGroup* group() const { return group_; }
    void SetGroup(GGroup* group);
    bool onStage() const { return onStage_; }
    GRoot* root() const;
    void RemoveFromParent();
    // Removes from the parent and releases children, listeners and tweens; the object stays unusable.
    virtual void Dispose();
    bool isDisposed() const { return disposed_; }
    // The package item it was made from ("ui://<packageId><itemId>"); empty when made in code.
    const std::string& resourceURL() const { return resourceURL_; }
    void SetResourceURL(std::string url) { resourceURL_ = std::move(url); }

    // Typed views: nullptr for an object of another kind.
    GComponent* asCom();
    GImage* asImage();
    GGraph* asGraph();
    GTextField* asTextField();
    GRichTextField* asRichTextField();
    GTextInput* asTextInput();
    GLoader* asLoader();
    GButton* asButton();
    GLabel* asLabel();
    GProgressBar* asProgress();
    GComboBox* asComboBox();
    GList* asList();
    GMovieClip* asMovieClip();
    GGroup* asGroup();
    template <class T>
    std::shared_ptr<T> As() { return std::dynamic_pointer_cast<T>(shared_from_this()); }

    // Relations (target nullptr = the parent).
    Relations& relations() { return relations_; }
    void AddRelation(GObject* target, RelationType type);
    void RemoveRelation(GObject* target, RelationType type);
    // Centres the object in its parent; with `follow` it stays centred when the parent resizes.
    void Center(bool follow = false);
    // The size of the root, following it.
    void MakeFullScreen();

    // Gears: per-page values of a controller of the parent.
    Gear* GetGear(GearType type) const { return gears_[static_cast<int>(type)].get(); }
    Gear& AddGear(GearType type, Controller* controller);
    // A controller of the parent changed page: gears follow it.
    virtual void HandleControllerChanged(Controller* controller);

    // Coordinates: local to this object's top-left, global = root (design) space.
    const Matrix2D& LocalMatrix() const;
    Matrix2D LocalToGlobalMatrix() const;
    Vector2 LocalToGlobal(Vector2 local) const;
    Vector2 GlobalToLocal(Vector2 global) const;
    // The point in `target`'s local space (nullptr = the root).
    Vector2 TransformPoint(Vector2 local, const GObject* target) const;

    // Tweens of this object's properties, killed when it leaves the stage.
    tween::TweenPtr TweenMove(Vector2 end, float duration);
    tween::TweenPtr TweenMoveX(float end, float duration);
    tween::TweenPtr TweenMoveY(float end, float duration);
    tween::TweenPtr TweenScale(Vector2 end, float duration);
    tween::TweenPtr TweenResize(Vector2 end, float duration);
    tween::TweenPtr TweenFade(float end, float duration);
    tween::TweenPtr TweenRotate(float end, float duration);

    EventListener onClick;
    EventListener onTouchBegin;
    EventListener onTouchMove;
    EventListener onTouchEnd;
    EventListener onAddedToStage;
    EventListener onRemovedFromStage;

    // Runs the object's own handling of a touch event, then the listeners of that phase.
    void DispatchTouch(TouchPhase phase, EventContext& context);
    EventListener& TouchListener(TouchPhase phase);

    // The topmost object at `local` (this object's space), or nullptr. Callers check visibility and
    // touchability first.
    virtual GObject* HitTest(Vector2 local);
    // Hit test of a point in the parent's space, honouring visibility and touchability.
    GObject* HitTestFromParent(Vector2 parentPoint);
    // Draws this object and what it holds; `parent` maps the parent's space to design space.
    void Draw(engine::Renderer& renderer, const Matrix2D& parent, float parentAlpha, bool parentGrayed);

    // The object holding this one without being its parent (a loader holds its content).
    GObject* holder() const { return holder_; }
    void SetHolder(GObject* holder) { holder_ = holder; }
    // The parent, or the holder.
    GObject* container() const;
    // Where the children's space starts in this object's space (a scrolled component's scroll).
    virtual Vector2 childOrigin() const { return {}; }

protected:
    friend class GComponent;
    friend class GGroup;
    friend class GLoader;
    friend class Gear;

    // Local drawing with the renderer's transform already set to `world`.
    virtual void DrawContent(engine::Renderer&, const Matrix2D& world, float alpha, bool grayed);
    virtual void OnSizeChanged(float oldWidth, float oldHeight);
    // The kind's own response to touches (buttons, scrolling, links), before the listeners.
    virtual void HandleTouch(TouchPhase, EventContext&) {}
    virtual void OnPositionChanged(float oldX, float oldY);
    virtual void EnterStage();
    virtual void LeaveStage();
    // A scale drawn on top of the object's own about its centre (buttons' press feedback).
    void SetFeedbackScale(float scale);
    float feedbackScale() const { return feedbackScale_; }
    // True while a gear writes a property, so the gear does not record its own write.
    bool gearApplying_ = false;
    void UpdateGear(GearType type);

private:
    void Changed();
    void NotifyGeometry(const Rect& before);
    Rect RectInParent() const { return {x_, y_, width_, height_}; }

    std::string name_;
    float x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    float scaleX_ = 1, scaleY_ = 1, pivotX_ = 0, pivotY_ = 0;
    bool pivotAsAnchor_ = false;
    float rotation_ = 0, alpha_ = 1;
    bool visible_ = true, touchable_ = true, grayed_ = false;
    bool gearHidden_ = false;
    int sortingOrder_ = 0;
    std::any data_;
    GComponent* parent_ = nullptr;
    GObject* holder_ = nullptr;
    GGroup* group_ = nullptr;
    bool onStage_ = false, disposed_ = false;
    std::string resourceURL_;
    float feedbackScale_ = 1;
    mutable Matrix2D localMatrix_;
    mutable bool matrixDirty_ = true;
    Relations relations_;
    std::vector<GObject*> dependents_;  // objects with a relation to this one
    std::array<std::unique_ptr<Gear>, kGearTypes> gears_;

    friend class Relations;
};

}  // namespace ui
