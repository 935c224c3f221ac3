#pragma once
// On a camera: in portrait, keeps 5.622 world units visible across narrow screens and 10 units
// top to bottom on wide ones.
#include "engine/Scene.h"

namespace KXBASE {

class ScreenAdaptationTools : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace KXBASE
