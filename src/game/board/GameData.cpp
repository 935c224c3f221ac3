/*
 * Checks a stored record field by field and returns text for the first value that cannot be
 * played, or an empty string when none is found.
 */
#include "game/board/GameData.h"

#include <limits>

namespace RUVU {

std::string GameData::Problem() const {
    // Every new game counts one more: a count at the top of its range cannot take it.
    if (gamecount < 0 || gamecount == std::numeric_limits<int>::max())
        return "gamecount " + std::to_string(gamecount) + " is out of range";
    // Zero passes here, while 6 is refused because 6 & 5 is 4, not 0.
    if (controltype != 0 && !GameConfig::IsBlockValue(controltype))
        return "controltype " + std::to_string(controltype) + " is no block value";
    // A record without a board is valid, so the shape checks below apply only once rows exist.
    if (types.empty()) return {};
    if (types.size() != static_cast<std::size_t>(GameConfig::Row)) return "types must be 7 rows";
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i].size() != static_cast<std::size_t>(GameConfig::Column))
            return "types[" + std::to_string(i) + "] must be 5 values";
        for (std::size_t j = 0; j < types[i].size(); ++j)
            if (types[i][j] != 0 && !GameConfig::IsBlockValue(types[i][j]))
                return "types[" + std::to_string(i) + "][" + std::to_string(j) + "] " + std::to_string(types[i][j]) +
                       " is no block value";
    }
    return {};
}

}  // namespace RUVU
