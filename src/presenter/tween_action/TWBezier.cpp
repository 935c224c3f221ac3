// A UI object moved along a cubic Bezier curve.
#include <array>

#include "presenter/tween_action/tw.h"
#include "ui/GObject.h"

namespace Master {
namespace {

using Controls = std::array<double, 4>;  // start, first control, second control, end

double Bezier(const Controls& p, double t) {
    double u = 1 - t;
    return u * u * u * p[0] + 3 * t * u * u * p[1] + 3 * t * t * u * p[2] + t * t * t * p[3];
}

}  // namespace

tw::ActionPtr tw::BezierFromTo(float duration, double fromX, double fromY, double toX, double toY, double length1,
                               double height1, double length2, double height2, int dir, Ease ease) {
    auto action = std::make_shared<TWBezierFromTo>(duration);
    double dx = toX - fromX, dy = toY - fromY;
    double side = dir >= 0 ? 1 : -1;  // which side of the straight way the curve bulges to
    action->_startX = fromX;
    action->_startY = fromY;
    action->_endX = toX;
    action->_endY = toY;
    action->_control1X = fromX + dx * length1 - side * dy * height1;
    action->_control1Y = fromY + dy * length1 + side * dx * height1;
    action->_control2X = fromX + dx * length2 - side * dy * height2;
    action->_control2Y = fromY + dy * length2 + side * dx * height2;
    action->SetEase(ease);
    return action;
}

// The eased ratio drives the curve, so the curve itself is never looped.
tween::TweenPtr tw::TWBezierFromTo::ApplyTween(ui::GObject& target) const {
    auto tween = tween::To([] { return 0.f; },
                           [t = &target, x = Controls{_startX, _control1X, _control2X, _endX},
                            y = Controls{_startY, _control1Y, _control2Y, _endY}](float ratio) {
                               t->SetXY(static_cast<float>(Bezier(x, ratio)), static_cast<float>(Bezier(y, ratio)));
                           },
                           1.f, _duration);
    tween->SetTarget(&target).SetDelay(_delay).SetEase(_ease);
    return tween;
}

}  // namespace Master
