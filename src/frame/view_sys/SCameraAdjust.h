#pragma once
// On a perspective camera: widens the field of view on screens taller than 16:9 so the design
// width stays in view, and tells registered objects the scale it applied.
#include <functional>

#include "engine/Math.h"
#include "engine/Scene.h"
#include "presenter/runtime/SEventDispatch.h"

namespace Master {

class SCameraAdjust : public engine::Behaviour {
public:
    // The one event: the scale was applied.
    enum class EventType { OnFieldOfViewUpdate = 0 };
    class Listener : public SEventDispatch<EventType> {
    public:
        // Called at once when the scale is already known, and again whenever it is applied.
        void OnFieldOfViewUpdate(const void* objKey, Action callback);
        bool isFinishScale = false;
    };

    static SCameraAdjust* instance() { return _sInstance; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Listener listener;
    float fixScale = 1;

private:
    static inline SCameraAdjust* _sInstance = nullptr;
    float _rawFieldOfView = 0;
    float _maxScale = 1.5f;
};

// On a scene object: keeps its scale in step with the camera's field-of-view scale.
class SFieldOfViewSyncScale : public engine::Behaviour {
public:
    void Awake() override { _rawScale = gameObject().transform.localScale; }
    void Start() override;
    void OnDestroy() override;

private:
    engine::Vector3 _rawScale;
};

}  // namespace Master
