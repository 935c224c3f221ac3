/*
 * Starts the scale and fade tweens together over one shared duration, so the returned seconds tell
 * the caller when both have ended.
 */
#include "game/views/GameDialog.h"

namespace RUVU {
namespace {

constexpr float PopStartScale = 0.6f;
constexpr float PopDuration = 0.35f;

}  // namespace

float PopIn(ui::GComponent& content) {
    content.SetPivot(0.5f, 0.5f);
    content.SetScale(PopStartScale, PopStartScale);
    content.SetAlpha(0);
    content.TweenScale({1, 1}, PopDuration)->SetEase(tween::Ease::OutBack);
    content.TweenFade(1, PopDuration);
    return PopDuration;
}

}  // namespace RUVU
