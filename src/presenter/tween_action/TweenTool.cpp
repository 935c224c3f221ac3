/*
 * Builds two ready-made effects by starting several actions on one object at once. Steps inside a
 * sequence follow each other, while separate RunTween calls run side by side, so the effects line
 * up only through their delays and durations. Both methods return at once and the tweens do the
 * rest.
 */
#include "presenter/tween_action/TweenTool.h"

#include "presenter/dialog/STopUILayer.h"
#include "presenter/dialog/SUIExtend.h"
#include "presenter/tween_action/tw.h"
#include "presenter/util/RandomUtil.h"
#include "ui/GObject.h"

namespace Master {
namespace {

using Ease = tween::Ease;

constexpr int64_t kAtomsPerCoin = 10000;
constexpr int kWholeUnits = 1;     // number mode: K/M/B/T units
constexpr int kAtomsAsUnits = 2;   // number mode: atoms shown as units

// The point `share` of the way from `from` to `to`, cut to a whole count.
int64_t PartWay(int64_t from, int64_t to, double share) {
    return static_cast<int64_t>(static_cast<double>(from) + static_cast<double>(to - from) * share);
}

}  // namespace

void TweenTool::RunNumber(ui::GObject* text, int64_t fromValue, int64_t toValue, bool isGold,
                          const std::string& prefix, const std::string& suffix, float duration) {
    if (!text) return;
    // Gold is shown as the ledger shows it: whole coins in units.
    int mode = isGold ? kWholeUnits : kAtomsAsUnits;
    // Integer division drops part coins: 25000 atoms count as 2.
    int64_t from = isGold ? fromValue / kAtomsPerCoin : fromValue;
    int64_t to = isGold ? toValue / kAtomsPerCoin : toValue;
    // Neighbouring stages share these values, so the number does not jump between them. From 0 to
    // 1000 they are 200 and 800.
    int64_t at20 = PartWay(from, to, 0.2), at80 = PartWay(from, to, 0.8);
    auto count = [&](float share, int64_t a, int64_t b, Ease ease) {
        return tw::TextIntFromTo(duration * share, a, b, mode, prefix, suffix, ease);
    };
    // The three shares add up to 1. With a duration of 2 s the stages last about 0.23, 0.36 and
    // 1.4 s.
    auto first = count(0.117f, from, at20, Ease::Linear);
    // Shows the start value right away instead of at the tween's first step. The cast holds
    // because TextIntFromTo always makes this type.
    text->SetText(std::static_pointer_cast<tw::TWTextIntFromTo>(first)->Text(from));
    tw::RunTween(text, tw::Sequence({first, count(0.181f, at20, at80, Ease::Linear),
                                     count(0.702f, at80, to, Ease::OutQuart)}));
    tw::RunTween(text, tw::Sequence({tw::Delay(duration * 0.05f), tw::ScaleTo(duration * 0.1f, 1.2f),
                                     tw::ScaleTo(duration * 0.1f, 1.f)}));
}

void TweenTool::ShowIconFlyToEffect(ui::GObject* icon, ui::GObject* target, float normalScale,
                                    std::function<void()> onFinish) {
    // On this early return `onFinish` is not called.
    if (!icon || !target) return;
    // Earlier tweens would otherwise go on writing the same position, scale and opacity.
    tw::StopAllTween(icon);
    ui::GComponent& layer = STopUILayer::instance();
    // Has to be measured before AddChild below, while the icon still sits in its old parent.
    ui::Vector2 start = SUIExtend::ConvertToTargetXY(icon, &layer, 0.5f, 0.5f);
    ui::Vector2 end = SUIExtend::ConvertToTargetXY(target, &layer, 0.5f, 0.5f);
    layer.AddChild(icon->shared_from_this());
    icon->SetPivot(0.5f, 0.5f, true);
    icon->SetXY(start.x, start.y);
    icon->SetVisible(true);

    float s = normalScale;
    // The flight lasts 0.6 s and lands at 0.92 s, so the fade starts 0.05 s after `onFinish`.
    constexpr float kFlightStart = 0.32f, kFadeStart = kFlightStart + 0.65f;
    tw::RunTween(icon, tw::ScaleTo(0.3f, s));
    tw::RunTween(icon, tw::Sequence({tw::Delay(kFlightStart), tw::ScaleTo(0.4f, 1.5f * s, Ease::InQuad),
                                     tw::ScaleTo(0.5f, 0.7f * s, Ease::OutQuad)}));
    // The control points lie at 20 % and 80 % of the way, pushed sideways by a fifth of its
    // length; the random sign picks the side.
    tw::RunTween(icon, tw::Sequence({tw::Delay(kFlightStart),
                                     tw::BezierFromTo(0.6f, start.x, start.y, end.x, end.y, 0.2, 0.2, 0.8, 0.2,
                                                      RandomUtil::sign()),
                                     tw::Callback(std::move(onFinish))}));
    tw::RunTween(icon, tw::Sequence({tw::Delay(kFadeStart), tw::ScaleTo(0.15f, 1.3f * s)}));
    // Disposes the icon about 1.22 s after the start, so the caller must not use it beyond that.
    tw::RunTween(icon, tw::Sequence({tw::Delay(kFadeStart), tw::AlphaTo(0.25f, 0), tw::RemoveSelf()}));
}

}  // namespace Master
