/*
 * Sets the camera's orthographic size once, in Awake; landscape and square screens are left alone.
 */
#include "frame/view_sys/ScreenAdaptationTools.h"

#include "engine/Device.h"
#include "frame/view_sys/Camera.h"

namespace KXBASE {

void ScreenAdaptationTools::Awake() {
    auto* camera = gameObject().GetComponent<Camera>();
    const auto screen = engine::Device::screenSize();
    if (!camera || screen.y <= screen.x) return;
    constexpr float kDesignAspect = 0.5622189f;   // 750 / 1334
    const float aspect = camera->aspect();
    // Aspect 0.5 gives size 5.622, half the visible height, so the width is 2 x 5.622 x 0.5 =
    // 5.622.
    if (aspect < kDesignAspect) camera->orthographicSize = 2.8110945f / aspect;
    else if (aspect > kDesignAspect) camera->orthographicSize = 5;
}

}  // namespace KXBASE
