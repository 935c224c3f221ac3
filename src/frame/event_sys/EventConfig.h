/*
 * Shared string constants keep the adding and the triggering of an EventSys listener on one
 * spelling, since names match by exact text.
 */
#pragma once
// The board game's event names.
#include <string_view>

namespace KXBASE {

struct EventConfig {
    static constexpr std::string_view InputDownEvent = "InputDownEvent";
    static constexpr std::string_view InputUpEvent = "InputUpEvent";
    static constexpr std::string_view FullPowerEvent = "FullPowerEvent";
    static constexpr std::string_view PropEvent = "PropEvent";
};

}  // namespace KXBASE
