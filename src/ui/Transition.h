#pragma once
// A transition: a timeline of keyframe items on the component and its children (position, size,
// scale, rotation, alpha, colour, visibility, text), each starting at a time, tweening from a value
// (or from what the property is when the item starts) to a value with an ease, or setting a value
// at once. Items may carry a label: a hook set on the label runs when that item starts.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tween/Tween.h"
#include "ui/Types.h"

namespace ui {

enum class TransitionProp { XY, Size, Scale, Rotation, Alpha, Color, Visible, Text };

struct TransitionValue {
    float a = 0, b = 0;        // XY, Size, Scale: (a, b); Rotation, Alpha: a
    Color color;
    bool flag = true;          // Visible
    std::string text;          // Text
};

struct TransitionItem {
    float time = 0;
    std::string target;        // child name; "" = the component itself
    TransitionProp prop = TransitionProp::XY;
    std::optional<TransitionValue> from;
    TransitionValue to;
    float duration = 0;        // 0: `to` is set at `time`
    tween::Ease ease = tween::Ease::Linear;
    std::string label;
};

class Transition {
public:
    Transition(GComponent* owner, std::string name, std::vector<TransitionItem> items);
    ~Transition();
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    const std::string& name() const { return name_; }
    GComponent* owner() const { return owner_; }
    float totalDuration() const { return total_; }

    void Play(std::function<void()> onComplete = {});
    // `times` plays (-1: for ever) after `delay` seconds.
    void Play(int times, float delay, std::function<void()> onComplete = {});
    // Stops; with `setToComplete` every item jumps to its end, with `processCallback` the completion
    // callback of the play runs.
    void Stop(bool setToComplete = true, bool processCallback = false);
    bool playing() const { return playing_; }
    void SetPaused(bool paused);

    void SetHook(const std::string& label, std::function<void()> callback);
    // The time of the first item with that label; -1 when none has it.
    float GetLabelTime(const std::string& label) const;
    const std::vector<TransitionItem>& items() const { return items_; }

private:
    struct State { bool started = false, done = false; TransitionValue from; GObject* target = nullptr; };
    void Seek(float time);
    void Finish();
    GObject* Target(const TransitionItem& item) const;
    TransitionValue Read(const GObject& o, TransitionProp prop) const;
    void Write(GObject& o, TransitionProp prop, const TransitionValue& from, const TransitionValue& to, float t) const;

    GComponent* owner_;
    std::string name_;
    std::vector<TransitionItem> items_;  // by time
    std::vector<State> states_;
    std::map<std::string, std::function<void()>> hooks_;
    std::function<void()> onComplete_;
    float total_ = 0, time_ = 0, last_ = -1;
    bool playing_ = false;
    tween::TweenPtr tween_;
};

}  // namespace ui
