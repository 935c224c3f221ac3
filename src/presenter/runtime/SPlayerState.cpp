#include "presenter/runtime/SPlayer.h"

#include <string>

#include "presenter/util/Util.h"

namespace Master {

bool SPlayer::isRunning() {
    const SPlayer& player = instance();
    return player._isRunning && player._pauseGame <= 0 && !player._isPauseGameOtherTag;
}

void SPlayer::SetIsRunning(bool value) {
    instance()._isRunning = value;
    UpdateRunningState();
}

// Not clamped: a cost without a matching add lets a later add pass without pausing.
void SPlayer::AddPauseGame() {
    instance()._pauseGame += 1;
    UpdateRunningState();
}

void SPlayer::CostPauseGame() {
    instance()._pauseGame -= 1;
    UpdateRunningState();
}

void SPlayer::SetIsPauseGameOtherTag(bool value) {
    instance()._isPauseGameOtherTag = value;
    UpdateRunningState();
}

// Listeners hear each change of the published state once, however many switches led to it.
void SPlayer::UpdateRunningState() {
    SPlayer& player = instance();
    const int state = isRunning() ? 1 : 0;
    Util::LogDebug("UpdateRunningState", "runningState:" + std::to_string(state),
                   "pauseGame:" + std::to_string(player._pauseGame),
                   "isPauseGameOtherTag:" + Util::ToText(player._isPauseGameOtherTag));
    if (state == player._runningState) return;
    player._runningState = state;
    player._listener.EmitEvent(EventType::OnRunningChange);
}

}  // namespace Master
