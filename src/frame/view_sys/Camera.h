#pragma once
// What the screen-shape tools adjust on a scene object that looks at world-space content: an
// orthographic size or a field of view, for the screen's width over height.
#include "engine/Device.h"
#include "engine/Scene.h"

namespace KXBASE {

class Camera : public engine::Behaviour {
public:
    float aspect() const {
        const auto screen = engine::Device::screenSize();
        return screen.x / screen.y;
    }

    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;   // degrees, vertical
};

}  // namespace KXBASE
