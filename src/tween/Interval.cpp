#include "tween/Adopt.h"

namespace tween {
namespace {

// Only time passes: a pause inside a sequence, or a timer with callbacks.
class IntervalTween final : public Tween {
public:
    explicit IntervalTween(float duration) : Tween(duration) {}

protected:
    void Apply(float, int) override {}
};

}  // namespace

TweenPtr Interval(float duration) { return Make<IntervalTween>(duration); }

}  // namespace tween
