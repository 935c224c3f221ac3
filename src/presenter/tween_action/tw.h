#pragma once
// Tween actions: small recipes of one animation (what moves, to where, how long, eased how,
// after which delay, how often) that are run on a UI object or a scene object. Every tween an
// action starts is recorded under its target, so all of a target's animations stop with one call
// and a UI object's die with it when it leaves the stage. A scene object's tweens move its
// transform (its address is the key) and die when the object is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "tween/Tween.h"

namespace engine { class GameObject; }
namespace ui { class GObject; }

namespace Master {

class tw {
public:
    using Ease = tween::Ease;
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using Action = std::function<void()>;

    enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

    class TWAction;
    using ActionPtr = std::shared_ptr<TWAction>;

    class TWMoveTo;
    class TWMoveBy;
    class TWScaleTo;
    class TWAlphaTo;
    class TWShake;
    class TWPath;
    class TWBezierFromTo;
    class TWTextIntFromTo;
    class TWSequence;
    class TWDelay;
    class TWCallback;
    class TWRemoveSelf;

    // Factories: each returns a new action.
    static ActionPtr MoveTo(float duration, float x, float y, Ease ease = Ease::Linear);
    static ActionPtr MoveTo(float duration, Vector2 pos, Ease ease = Ease::Linear);
    static ActionPtr MoveTo(float duration, float x, float y, float z, Ease ease = Ease::Linear);
    static ActionPtr MoveBy(float duration, float x, float y, Ease ease = Ease::Linear);
    static ActionPtr MoveBy(float duration, Vector2 pos, Ease ease = Ease::Linear);
    static ActionPtr MoveBy(float duration, float x, float y, float z, Ease ease = Ease::Linear);
    static ActionPtr ScaleTo(float duration, float scale, Ease ease = Ease::Linear);
    static ActionPtr ScaleTo(float duration, float scaleX, float scaleY, Ease ease = Ease::Linear);
    static ActionPtr ScaleTo(float duration, Vector2 scale, Ease ease = Ease::Linear);
    static ActionPtr ScaleTo(float duration, float x, float y, float z, Ease ease = Ease::Linear);
    // Fades are linear unless SetEase is called on the action; `ease` is not used.
    static ActionPtr AlphaTo(float duration, float alpha, Ease ease = Ease::Linear);
    static ActionPtr Shake(float duration, float strength, Ease ease = Ease::Linear);
    // A resolution below 2 becomes 1.
    static ActionPtr Path(float duration, std::vector<Vector3> points, Ease ease = Ease::Linear,
                          tween::PathType pathType = tween::PathType::Linear, PathMode pathMode = PathMode::Full3D,
                          int resolution = 10, std::optional<engine::Color> gizmoColor = std::nullopt);
    // A cubic curve from `from` to `to`: `length` places a control point along the straight way
    // (0 start, 1 end), `height` moves it sideways in units of the way's length; `dir` < 0 takes
    // the other side.
    static ActionPtr BezierFromTo(float duration, double fromX, double fromY, double toX, double toY, double length1,
                                  double height1, double length2, double height2, int dir, Ease ease = Ease::Linear);
    // numberMode 0: the integer; 1: K/M/B/T units; 2: the value × 0.0001 with up to three
    // decimals; any other: an empty text.
    static ActionPtr TextIntFromTo(float duration, int64_t fromValue, int64_t toValue, int numberMode,
                                   std::string prefix = {}, std::string suffix = {}, Ease ease = Ease::Linear);
    static ActionPtr Delay(float duration);
    static ActionPtr Callback(Action callback);
    static ActionPtr Callback(float duration, Action callback);
    static ActionPtr RemoveSelf(float duration = 0);
    static ActionPtr Sequence(std::vector<ActionPtr> actions);

    // Running and stopping. A null target runs nothing and gives nullptr, as does an action that
    // has no tween for that kind of target. The returned tween's OnKill is the registry's: callers
    // use its other callbacks.
    static tween::TweenPtr RunTween(ui::GObject* target, const ActionPtr& action);
    static tween::TweenPtr RunTween(engine::GameObject* target, const ActionPtr& action);
    // Manually stepped: they advance only through UpdateTweenX.
    static tween::TweenPtr RunTweenX(ui::GObject* target, const ActionPtr& action);
    static tween::TweenPtr RunTweenX(engine::GameObject* target, const ActionPtr& action);
    // Kills every recorded tween of the target, normal and manual, without completing them.
    static void StopAllTween(ui::GObject* target);
    static void StopAllTween(engine::GameObject* target);
    // Steps the manual tweens, oldest first; the player runtime calls it every frame while running.
    static void UpdateTweenX(float dt);
    // Kills every recorded tween without completing them and empties the registries.
    static void ClearAllTween();
};

// The base of every action. An action is a recipe: running it does not change it, so one action
// may run many times, on many targets.
class tw::TWAction : public std::enable_shared_from_this<TWAction> {
public:
    virtual ~TWAction() = default;

    float _duration = 0;
    Ease _ease = Ease::Linear;
    int _loop = 0;     // play count: 0 and 1 once, -1 for ever
    float _delay = 0;

    // The action's tween on the target (not yet recorded anywhere); nullptr when it has none.
    virtual tween::TweenPtr ApplyTween(ui::GObject& target) const = 0;
    virtual tween::TweenPtr ApplyTween(engine::GameObject& target) const = 0;
    // How the action's tween joins a sequence: appended by default.
    virtual void ApplySequence(tween::Sequence& seq, const tween::TweenPtr& tween) const;

    ActionPtr SetLoop(int loop);
    ActionPtr SetDelay(float delay);
    ActionPtr SetEase(Ease ease);

protected:
    explicit TWAction(float duration) : _duration(duration) {}
    // Gives the tween its target, the action's delay, easing and play count.
    tween::TweenPtr Settle(const tween::TweenPtr& tween, const void* target) const;
};

}  // namespace Master

#include "presenter/tween_action/TWActions.h"
