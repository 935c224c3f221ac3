/*
 * Turns each action's stored fields into a tween when it is run, with one ApplyTween for UI
 * objects and one for scene objects. The factories in tw fill the fields; ApplyTween is const and
 * builds a fresh tween from them, so the same action can be run again. A sequence calls ApplyTween
 * on its steps in turn and lets each step's ApplySequence place the result. A nullptr from
 * ApplyTween means the action has nothing to do for that kind of target.
 */
#pragma once
// The concrete tween actions. Each makes one tween per run; fields are the action's recipe.
#include "presenter/tween_action/tw.h"

namespace Master {

class tw::TWMoveTo : public TWAction {
public:
    TWMoveTo(float duration, Vector3 position, bool isMoveZ)
        : TWAction(duration), _position(position), _isMoveZ(isMoveZ) {}
    Vector3 _position;
    // Matters only for scene objects. When false the tween writes just x and y, so z stays free
    // for other code to drive; UI objects take x and y either way.
    bool _isMoveZ;
    tween::TweenPtr ApplyTween(ui::GObject& target) const override;
    tween::TweenPtr ApplyTween(engine::GameObject& target) const override;

protected:
    // Read by both ApplyTween methods, so a subclass can turn the target position into an offset
    // without repeating them.
    virtual bool relative() const { return false; }
};

// Reuses both ApplyTween methods and changes only how `_position` is read: an object at (10, 20)
// with `_position` (5, 0) ends at (15, 20).
class tw::TWMoveBy : public TWMoveTo {
public:
    using TWMoveTo::TWMoveTo;

protected:
    bool relative() const override { return true; }
};

class tw::TWScaleTo : public TWAction {
public:
    TWScaleTo(float duration, Vector3 scale, bool scaleZ) : TWAction(duration), _scale(scale), isScaleZ(scaleZ) {}
    Vector3 _scale;
    bool isScaleZ;
    tween::TweenPtr ApplyTween(ui::GObject& target) const override;
    tween::TweenPtr ApplyTween(engine::GameObject& target) const override;
};

// On a scene object `_alpha` has no effect, but the tween still lasts `_duration`, so a sequence
// keeps its timing on both kinds of target.
class tw::TWAlphaTo : public TWAction {
public:
    TWAlphaTo(float duration, float alpha) : TWAction(duration), _alpha(alpha) {}
    float _alpha;
    tween::TweenPtr ApplyTween(ui::GObject& target) const override;
    tween::TweenPtr ApplyTween(engine::GameObject& target) const override;
};

// A UI object is shaken in x and y, a scene object in all three axes, with the same strength for
// each.
class tw::TWShake : public TWAction {
public:
    TWShake(float duration, float strength) : TWAction(duration), _strength(strength) {}
    float _strength;
    // Neither this nor `_randomness` is a constructor or factory parameter; another value has to
    // be set on the concrete action before it runs.
    int _vibrato = 10;
    float _randomness = 90;
    tween::TweenPtr ApplyTween(ui::GObject& target) const override;
    tween::TweenPtr ApplyTween(engine::GameObject& target) const override;
};

class tw::TWPath : public TWAction {
public:
    TWPath(float duration, std::vector<Vector3> path, tween::PathType pathType, PathMode pathMode, int resolution,
           std::optional<engine::Color> gizmoColor)
        : TWAction(duration), _path(std::move(path)), _pathType(pathType), _pathMode(pathMode),
          _resolution(resolution), _gizmoColor(gizmoColor) {}
    std::vector<Vector3> _path;
    tween::PathType _pathType;
    PathMode _pathMode;  // orientation along the path; nothing here turns to face its way
    // The constructor takes this as given; the lower limit of 1 is applied in tw::Path.
    int _resolution;
    std::optional<engine::Color> _gizmoColor;  // for drawing the path in an editor
    tween::TweenPtr ApplyTween(ui::GObject& target) const override;
    tween::TweenPtr ApplyTween(engine::GameObject& target) const override;
};

class tw::TWBezierFromTo : public TWAction {
public:
    explicit TWBezierFromTo(float duration) : TWAction(duration) {}
    // Absolute coordinates, filled in by tw::BezierFromTo after construction. The curve starts at
    // the stored start, not at the target's current position.
    double _endY = 0, _endX = 0, _startY = 0, _startX = 0;
    double _control1X = 0, _control1Y = 0, _control2X = 0, _control2Y = 0;
    tween::TweenPtr ApplyTween(ui::GObject& target) const override;
    // With no tween to append, a sequence skips this step and it takes up no time.
    tween::TweenPtr ApplyTween(engine::GameObject&) const override { return nullptr; }
};

class tw::TWTextIntFromTo : public TWAction {
public:
    TWTextIntFromTo(float duration, int64_t fromV, int64_t toV, std::string prefix, std::string suffix, int numberMode)
        : TWAction(duration), _fromV(fromV), _toV(toV), _prefix(std::move(prefix)), _suffix(std::move(suffix)),
          _numberMode(numberMode) {}
    // The tween computes `_toV - _fromV` in 64 bits, so the difference must fit as well as both
    // ends.
    int64_t _fromV, _toV;
    std::string _prefix, _suffix;
    int _numberMode;
    tween::TweenPtr ApplyTween(ui::GObject& target) const override;
    tween::TweenPtr ApplyTween(engine::GameObject&) const override { return nullptr; }
    // The text shown for the value `v`.
    std::string Text(int64_t v) const;
};

// Its own duration is 0 because the length comes from the steps. Delay and play count apply to the
// whole sequence, but an ease set on it is not passed on; each step keeps its own.
class tw::TWSequence : public TWAction {
public:
    explicit TWSequence(std::vector<ActionPtr> actionList) : TWAction(0), _actionList(std::move(actionList)) {}
    std::vector<ActionPtr> _actionList;
    tween::TweenPtr ApplyTween(ui::GObject& target) const override;
    tween::TweenPtr ApplyTween(engine::GameObject& target) const override;

private:
    // Defined in TWTimeline.cpp, so it can be instantiated only there, where both ApplyTween
    // methods call it.
    template <class Target>
    tween::TweenPtr Build(Target& target, const void* key) const;
};

class tw::TWDelay : public TWAction {
public:
    explicit TWDelay(float duration) : TWAction(duration) {}
    tween::TweenPtr ApplyTween(ui::GObject& target) const override;
    tween::TweenPtr ApplyTween(engine::GameObject& target) const override;
    void ApplySequence(tween::Sequence& seq, const tween::TweenPtr& tween) const override;
};

// The callback is copied into each run's tween and runs on completion, so a tween killed earlier
// never calls it.
class tw::TWCallback : public TWAction {
public:
    TWCallback(float duration, Action callback) : TWAction(duration), _callback(std::move(callback)) {}
    Action _callback;
    tween::TweenPtr ApplyTween(ui::GObject& target) const override;
    tween::TweenPtr ApplyTween(engine::GameObject& target) const override;
};

// The target is disposed or destroyed on completion, so in a sequence this belongs last: later
// steps would work on an object that is already gone.
class tw::TWRemoveSelf : public TWAction {
public:
    explicit TWRemoveSelf(float duration) : TWAction(duration) {}
    tween::TweenPtr ApplyTween(ui::GObject& target) const override;
    tween::TweenPtr ApplyTween(engine::GameObject& target) const override;
};

}  // namespace Master
