/*
 * Passes pointer events on scene objects to the registered callbacks in the order they were added,
 * as long as detection is on.
 */
#include "frame/sys_manager/InputSys.h"

#include "frame/sys_manager/FrameLog.h"

namespace KXBASE {

void InputSys::Call(const std::vector<TransformCallback>& callbacks, engine::Transform& transform) const {
    if (!m_Detection) return;
    for (const auto& callback : callbacks)
        if (callback) callback(transform);
}

void InputSys::_OnMouseDown(engine::Transform& transform) {
    Call(m_OnMouseDownDelegate, transform);
    // Read again after Call: the switch may have been off all along, or a callback that just ran
    // may have closed detection.
    if (!m_Detection) return;
    for (const auto& callback : m_OnMouseDown)
        if (callback) callback();
}

void InputSys::_OnMouseUp(engine::Transform& transform) { Call(m_OnMouseUpDelegage, transform); }
void InputSys::_OnMouseDrag(engine::Transform& transform) { Call(m_OnMouseDragDelegate, transform); }

void InputSys::Open() {
    FrameLog("开启检测！！！！");
    m_Detection = true;
}

void InputSys::Close() {
    FrameLog("关闭检测！！！！");
    m_Detection = false;
}

}  // namespace KXBASE
