/*
 * Moves a float, vector or colour from the value its getter reads at start to an end value,
 * writing each step through the setter. The To overloads pick the value type; Sum and Mix supply
 * the arithmetic for it.
 */
#include "tween/Adopt.h"

namespace tween {
namespace {

template <class T>
T Sum(T a, T b) { return a + b; }
// Chosen over the template for colours. Channels are not clamped: 0.8 plus a relative 0.5 gives
// 1.3.
Color Sum(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

template <class T>
T Mix(T a, T b, float f) { return a + (b - a) * f; }
Color Mix(Color a, Color b, float f) {
    return {engine::Lerp(a.r, b.r, f), engine::Lerp(a.g, b.g, f), engine::Lerp(a.b, b.b, f), engine::Lerp(a.a, b.a, f)};
}

// A value moved from what the getter reads at start to the end value.
template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), given_(end), end_(end) {}

protected:
    // Reads the getter once, after the delay. With a given end of 5 and a start of 10, a relative
    // tween ends at 15 and stands at 12.5 at half way.
    void Startup() override {
        start_ = get_();
        end_ = relative_ ? Sum(start_, given_) : given_;
    }
    void Apply(float easedFraction, int) override { set_(Mix(start_, end_, easedFraction)); }

private:
    std::function<T()> get_;
    // Runs on every Apply, so whatever it captures by reference must outlive the tween.
    std::function<void(T)> set_;
    T given_, start_{}, end_;
};

}  // namespace

TweenPtr To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Make<ValueTween<float>>(std::move(get), std::move(set), end, duration);
}

TweenPtr To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
    return Make<ValueTween<Vector2>>(std::move(get), std::move(set), end, duration);
}

TweenPtr To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
    return Make<ValueTween<Vector3>>(std::move(get), std::move(set), end, duration);
}

TweenPtr To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return Make<ValueTween<Color>>(std::move(get), std::move(set), end, duration);
}

}  // namespace tween
