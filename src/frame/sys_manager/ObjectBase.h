#pragma once
// The frame's own behaviour on "KXFramwork": it ticks the systems every frame, and every routine
// of the board game runs on it, so such routines live exactly as long as the frame.
#include "engine/Routine.h"
#include "frame/sys_manager/GameBase.h"

namespace KXBASE {

class ObjectBase : public GameBase {
public:
    void DestoryObj(engine::GameObject& obj);
    // A clone of an object made from a prefab (nullptr for hand-built objects).
    engine::GameObject* InstantiateGO(const engine::GameObject& original);
    int StartCortinue(engine::Routine routine) { return StartCoroutine(std::move(routine)); }

    void _Update() override;
    void _OnDestroy() override;
};

}  // namespace KXBASE
