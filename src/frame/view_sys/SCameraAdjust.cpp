/*
 * Scales a camera's field of view once in Start and announces the factor to scene objects that
 * follow it. Awake must run first, as it publishes the instance and keeps the unscaled field of
 * view.
 */
#include "frame/view_sys/SCameraAdjust.h"

#include <algorithm>
#include <cmath>

#include "engine/Device.h"
#include "frame/sys_manager/FrameLog.h"
#include "frame/view_sys/Camera.h"
#include "presenter/util/Util.h"

namespace Master {

void SCameraAdjust::Listener::OnFieldOfViewUpdate(const void* objKey, Action callback) {
    if (isFinishScale && callback) callback();
    // The move empties the callback, so the immediate call has to come before it.
    Add(objKey, EventType::OnFieldOfViewUpdate, std::move(callback));
}

void SCameraAdjust::Awake() {
    _sInstance = this;
    if (auto* camera = gameObject().GetComponent<KXBASE::Camera>()) _rawFieldOfView = camera->fieldOfView;
}

void SCameraAdjust::Start() {
    const auto screen = engine::Device::screenSize();
    const bool tallerThanDesign = screen.y / screen.x > 1920.f / 1080.f;
    const float designHeight = tallerThanDesign ? std::round(screen.y * 1080.f / screen.x) : 1920.f;
    // A 1080 x 2400 screen gives 2400 / 1920 = 1.25, turning 60 degrees into 75; from a design
    // height of 2880 the factor stays at 1.5.
    fixScale = std::min(designHeight / 1920.f, _maxScale);
    KXBASE::FrameLog("CameraAdjust.fieldOfView:" + Util::ToText(fixScale));
    if (auto* camera = gameObject().GetComponent<KXBASE::Camera>()) camera->fieldOfView = fixScale * _rawFieldOfView;
    listener.isFinishScale = true;
    listener.EmitEvent(EventType::OnFieldOfViewUpdate);
}

void SCameraAdjust::OnDestroy() {
    if (_sInstance == this) _sInstance = nullptr;
}

void SFieldOfViewSyncScale::Start() {
    auto* adjust = SCameraAdjust::instance();
    if (!adjust) return;
    adjust->listener.OnFieldOfViewUpdate(this, [this, adjust] {
        // Computed from the raw scale, so repeated events do not compound.
        gameObject().transform.localScale = _rawScale * adjust->fixScale;
    });
}

void SFieldOfViewSyncScale::OnDestroy() {
    // The registered callback holds a bare this and must not outlive the object.
    if (auto* adjust = SCameraAdjust::instance()) adjust->listener.Remove(this);
}

}  // namespace Master
