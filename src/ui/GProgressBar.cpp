/*
 * Turns a value within a range into the size of a bar child and the text of a title child. The
 * setters store their field and call Update, which works everything out again from the fields, so
 * the setters may come in any order. BindChildren has to run once the children exist, because
 * until then the child pointers are empty and Update changes nothing. The children are held
 * weakly, so one that is gone is skipped.
 */
#include "ui/GProgressBar.h"

#include <algorithm>
#include <cmath>

namespace ui {

// Call it while the bar still has its full size, since Update then resizes it. With a width of 200
// and a bar of 190 the gap is 10, and half progress gives (200 - 10) * 0.5 = 95.
void GProgressBar::BindChildren() {
    bar_ = GetChild("bar");
    barV_ = GetChild("bar_v");
    title_ = GetChild("title");
    if (auto bar = bar_.lock()) barGapX_ = width() - bar->width();
    if (auto bar = barV_.lock()) barGapY_ = height() - bar->height();
    Update();
}

void GProgressBar::SetValue(double value) {
    value_ = value;
    Update();
}

void GProgressBar::SetMin(double min) {
    min_ = min;
    Update();
}

void GProgressBar::SetMax(double max) {
    max_ = max;
    Update();
}

void GProgressBar::SetTitleType(ProgressTitleType type) {
    titleType_ = type;
    Update();
}

// The tween runs in float while the field is a double, so the steps and the end value have float
// precision.
tween::TweenPtr GProgressBar::TweenValue(double value, float duration) {
    auto t = tween::To([this] { return static_cast<float>(value_); }, [this](float v) { SetValue(v); },
                       static_cast<float>(value), duration);
    t->SetTarget(this);
    return t;
}

void GProgressBar::OnSizeChanged(float oldWidth, float oldHeight) {
    GComponent::OnSizeChanged(oldWidth, oldHeight);
    Update();
}

void GProgressBar::Update() {
    double span = max_ - min_;
    // An empty or reversed range gives 0 instead of a division by zero. Only the ratio is clamped:
    // for 250 in 0 to 200 the bar is full and Percent shows 100%, but ValueAndMax shows 250/200.
    float ratio = span > 0 ? static_cast<float>(std::clamp((value_ - min_) / span, 0.0, 1.0)) : 0.f;
    if (auto bar = bar_.lock()) bar->SetWidth(std::round((width() - barGapX_) * ratio));
    if (auto bar = barV_.lock()) bar->SetHeight(std::round((height() - barGapY_) * ratio));
    auto title = title_.lock();
    if (!title) return;
    auto whole = [](double v) { return std::to_string(static_cast<long long>(std::llround(v))); };
    switch (titleType_) {
        case ProgressTitleType::Percent: title->SetText(whole(ratio * 100.0) + "%"); break;
        case ProgressTitleType::ValueAndMax: title->SetText(whole(value_) + "/" + whole(max_)); break;
        case ProgressTitleType::Value: title->SetText(whole(value_)); break;
        case ProgressTitleType::Max: title->SetText(whole(max_)); break;
    }
}

}  // namespace ui
