#pragma once
// The tweening package: tweens of floats, vectors and colours through getter/setter pairs, with
// eases, delay, loops, relative ends, callbacks, sequences, path and shake tweens and manual stepping.
// Tweens are handles (shared pointers); the package keeps every active tween alive until it is
// killed (a completed tween is killed automatically).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine { class App; }

namespace tween {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// The eased fraction for t in [0, 1]; Evaluate(e, 0) == 0 and Evaluate(e, 1) == 1 for every ease.
float Evaluate(Ease ease, float t);
// "Linear", "OutQuad", ... (for data files); nullopt-like false when unknown.
bool ParseEase(const std::string& name, Ease& out);

enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom };

class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    // Settings; each returns the tween for chaining. Set them before the first step.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: for ever; 0 and 1: once
    Tween& SetRelative(bool relative = true);   // the end value is added to the start value
    Tween& SetTarget(const void* target);       // for Kill(target)
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& SetManual(bool manual = true);       // stepped only by Step(), never by the package
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);  // end of each loop
    Tween& OnComplete(std::function<void()> fn);      // end of the last loop
    Tween& OnKill(std::function<void()> fn);          // when killed, completed or not

    // Kill: ends the tween now. With complete = true it first jumps to its end (completion runs).
    void Kill(bool complete = false);
    void Complete();              // jump to the end, run completion, then kill
    void Pause();
    void Play();
    // Advances by `seconds` (manual tweens; also usable on any tween not inside a sequence).
    void Step(float seconds);
    // Jumps to `position` seconds (delay excluded, loops included). Runs no callbacks but OnStart
    // the first time; a tween moved to its end this way stays alive until it is killed.
    void Goto(float position);

    bool IsActive() const { return active_; }     // not yet killed
    bool IsPlaying() const { return active_ && playing_; }
    bool IsComplete() const { return complete_; }
    bool IsManual() const { return manual_; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    const void* target() const { return target_; }
    float Duration(bool includeLoops = true) const;  // without delay; -1 loops: one loop
    float Elapsed(bool includeLoops = true) const;
    float delay() const { return delay_; }
    int CompletedLoops() const { return completedLoops_; }

protected:
    explicit Tween(float duration) : duration_(duration) {}
    friend class Sequence;
    friend class Package;
    // Called once, when the delay has passed (relative ends and starts are captured here).
    virtual void Startup() {}
    // Applies the eased fraction of one loop; `loopIndex` counts from 0.
    virtual void Apply(float easedFraction, int loopIndex) = 0;
    // Called when the tween is killed, before OnKill.
    virtual void Killed() {}
    // Drops what a killed tween holds (callbacks and their captures), so handles captured in
    // callbacks do not keep each other alive. The package calls it when no callback can be running.
    virtual void Release();
    // Moves to `position` within the whole tween (delay excluded); runs callbacks on the way.
    void SetPosition(float position, bool runCallbacks);
    // The eased fraction at `positionInLoop`, played backwards on the odd loops of a yoyo.
    float LocalFraction(float positionInLoop, int loopIndex) const;

    float duration_;
    float delay_ = 0;
    float elapsedDelay_ = 0;
    float position_ = 0;
    int loops_ = 1;
    int completedLoops_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool relative_ = false;
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool manual_ = false;
    bool ignoreTimeScale_ = false;
    bool inSequence_ = false;
    bool isSequence_ = false;
    bool counted_ = false;   // the package counts it against its capacity
    const void* target_ = nullptr;
    std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

private:
    bool Begin();
    bool Fire(const std::function<void()>& fn);
    float TotalDuration() const;
    int LoopIndexAt(float position) const;
    void CrossLoopEnds(int reached, bool finished, bool runCallbacks);
};
using TweenPtr = std::shared_ptr<Tween>;

class Sequence : public Tween {
public:
    Sequence& Append(const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& Insert(float atSeconds, const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);   // at the start of the last appended tween

    explicit Sequence() : Tween(0) {
        ease_ = Ease::Linear;
        isSequence_ = true;
    }

protected:
    void Apply(float easedFraction, int loopIndex) override;
    void Killed() override;
    void Release() override;

private:
    struct Item { float at; TweenPtr tween; std::function<void()> callback; };
    Sequence& Place(Item item);
    void Forward(float from, float to);
    void Backward(float to);
    void Rewind();
    std::vector<Item> items_;
    float lastAppendAt_ = 0;
    float lastTime_ = -1;   // negative: before the first item
    int lastLoop_ = 0;
};
using SequencePtr = std::shared_ptr<Sequence>;

// Tweens of values reached through a getter and a setter.
TweenPtr To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
TweenPtr To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
TweenPtr To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
TweenPtr To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
// From the current value to `end`, through every waypoint (the last one is the end). CatmullRom
// curves through them; `resolution` points per segment are used to measure the path so the speed
// along it is constant.
TweenPtr Path(std::function<Vector3()> get, std::function<void(Vector3)> set, std::vector<Vector3> waypoints,
              float duration, PathType type = PathType::Linear, int resolution = 10);
// Shakes around the value it had at start and returns to it. `vibrato` shakes per second-ish
// steps, `randomness` 0..180 degrees of direction change, `fadeOut` shrinks the strength to 0.
TweenPtr Shake(std::function<Vector3()> get, std::function<void(Vector3)> set, float duration, Vector3 strength,
               int vibrato = 10, float randomness = 90, bool fadeOut = true);
// A tween that only measures time.
TweenPtr Interval(float duration);
SequencePtr MakeSequence();

// The package: steps every automatic tween once per frame.
class Package {
public:
    // Registers the per-frame step with the app (scaled and unscaled frame time).
    static void Install(engine::App& app);
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Preallocated room; going beyond grows it with one warning line.
    static void SetCapacity(int tweens, int sequences);
    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int ActiveCount();
    static std::vector<TweenPtr> TweensOf(const void* target);

private:
    friend class Tween;
    friend class Sequence;
    static void Add(const TweenPtr& tween);
    static void Forget(const Tween& tween);  // killed: no longer counted against the capacity
    friend void Adopt(const TweenPtr& tween);
};

}  // namespace tween
