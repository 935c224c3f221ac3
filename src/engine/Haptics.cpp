/*
 * Builds the log text only when debug logging is on.
 */
#include <string>

#include "engine/Audio.h"
#include "engine/Log.h"

namespace engine::haptics {

void Vibrate(int milliseconds) {
    if (log::DebugEnabled()) log::Debug("Vibrate -> " + std::to_string(milliseconds));
}

}  // namespace engine::haptics
