#pragma once
// The two states of an on/off switch.

namespace RUVU {

enum class ToggleType { Open = 0, Close = 1 };

}  // namespace RUVU
