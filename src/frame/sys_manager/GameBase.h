#pragma once
// Base of the game's scene behaviours: the engine's lifecycle callbacks become overridable hooks,
// empty by default, with the callbacks' arguments dropped (pause and resume both call
// _OnApplicationPause, focus gained and lost both call _OnApplicationFocus).
#include "engine/Scene.h"

namespace KXBASE {

class GameBase : public engine::Behaviour {
public:
    virtual void _Init() {}
    virtual void _OnStart() {}
    virtual void _Update() {}
    virtual void _OnDestroy() {}
    virtual void _OnApplicationQuit() {}
    virtual void _OnApplicationPause() {}
    virtual void _OnApplicationFocus() {}

    void Awake() final { _Init(); }
    void Start() final { _OnStart(); }
    void Update() final { _Update(); }
    void OnDestroy() final { _OnDestroy(); }
    void OnApplicationQuit() final { _OnApplicationQuit(); }
    void OnApplicationPause(bool /*paused*/) final { _OnApplicationPause(); }
    void OnApplicationFocus(bool /*focused*/) final { _OnApplicationFocus(); }
};

}  // namespace KXBASE
