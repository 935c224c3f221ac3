#pragma once
// Pointer input on scene objects, switched on and off as a whole. The board game takes its touches
// from the UI toolkit instead.
#include <functional>
#include <vector>

#include "engine/Scene.h"
#include "frame/sys_manager/ISys.h"

namespace KXBASE {

class InputSys : public ISys {
public:
    using TransformCallback = std::function<void(engine::Transform&)>;

    void OnMouseDown(TransformCallback callback) { m_OnMouseDownDelegate.push_back(std::move(callback)); }
    void OnMouseDown(std::function<void()> callback) { m_OnMouseDown.push_back(std::move(callback)); }
    void OnMouseUp(TransformCallback callback) { m_OnMouseUpDelegage.push_back(std::move(callback)); }
    void OnMouseDrag(TransformCallback callback) { m_OnMouseDragDelegate.push_back(std::move(callback)); }

    void _OnMouseDown(engine::Transform& transform);
    void _OnMouseUp(engine::Transform& transform);
    void _OnMouseDrag(engine::Transform& transform);

    void Open();
    void Close();
    bool m_Detection = true;

private:
    void Call(const std::vector<TransformCallback>& callbacks, engine::Transform& transform) const;

    std::vector<TransformCallback> m_OnMouseDownDelegate;
    std::vector<TransformCallback> m_OnMouseUpDelegage;
    std::vector<TransformCallback> m_OnMouseDragDelegate;
    std::vector<std::function<void()>> m_OnMouseDown;
};

}  // namespace KXBASE
