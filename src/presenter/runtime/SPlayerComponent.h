#pragma once
// The behaviour on "[GPlayer]" (kept through scene loads): hands the engine's frame and application
// events to the player runtime.
#include "engine/Scene.h"
#include "presenter/runtime/SPlayer.h"

namespace Master {

class SPlayer::SPlayerComponent : public engine::Behaviour {
public:
    explicit SPlayerComponent(SPlayer* player) : _player(player) {}

    void Update() override { _player->Update(); }
    void OnApplicationPause(bool paused) override { _player->OnApplicationPause(paused); }
    void OnApplicationQuit() override { _player->OnApplicationQuit(); }
    // This object goes only when the app quits, after every quit callback: what behaviours made
    // after it (the main scene's) left dirty in their own quit callbacks is written now.
    void OnDestroy() override { _player->OnApplicationQuit(); }

private:
    SPlayer* _player;
};

}  // namespace Master
