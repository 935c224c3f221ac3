#pragma once
// A progress bar: the child "bar" grows in width (or "bar_v" in height) with value / max, and the
// child "title", when present, shows the value as the title type says. Give the bar no size
// relation: the progress bar sets its size.
#include "ui/GComponent.h"

namespace ui {

enum class ProgressTitleType { Percent, ValueAndMax, Value, Max };

class GProgressBar : public GComponent {
public:
    double value() const { return value_; }
    void SetValue(double value);
    double min() const { return min_; }
    void SetMin(double min);
    double max() const { return max_; }
    void SetMax(double max);
    ProgressTitleType titleType() const { return titleType_; }
    void SetTitleType(ProgressTitleType type);
    // Moves the value to `value` over `duration` seconds.
    tween::TweenPtr TweenValue(double value, float duration);

    // Finds "bar", "bar_v" and "title" and measures the bar's full size (after building).
    void BindChildren();

protected:
    void OnSizeChanged(float oldWidth, float oldHeight) override;

private:
    void Update();

    double value_ = 50, min_ = 0, max_ = 100;
    ProgressTitleType titleType_ = ProgressTitleType::Percent;
    std::weak_ptr<GObject> bar_, barV_, title_;
    float barGapX_ = 0, barGapY_ = 0;  // the component's size less the bar's full size
};

}  // namespace ui
