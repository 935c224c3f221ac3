/*
 * Translates cost kinds and games into names, and game names back into games, with one table
 * serving both directions for games.
 */
#include "redeem/RedeemTypes.h"

#include <array>

#include "presenter/util/Util.h"

namespace Redeem {
namespace {

// Entry i names the game with value i + 1, so the order must follow RedeemGameType: "LOL" at index
// 3 is value 4.
constexpr std::array<const char*, 9> GameNames = {"ML", "FF", "RB", "LOL", "PM", "BS", "LM", "CC", "CD"};

}  // namespace

std::string OutTypeName(OutType type) {
    switch (type) {
        case OutType::Gold: return "Gold";
        case OutType::Diamond: return "Diamond";
        case OutType::Task: return "Task";
    }
    return "";
}

std::string GameName(RedeemGameType type) {
    // A value of 0 gives index -1 and so the empty name.
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < static_cast<int>(GameNames.size()) ? GameNames[static_cast<std::size_t>(index)] : "";
}

std::optional<RedeemGameType> GameByName(std::string_view name) {
    for (std::size_t i = 0; i < GameNames.size(); ++i)
        if (Master::Util::EqualsIgnoreCase(name, GameNames[i])) return static_cast<RedeemGameType>(i + 1);
    return std::nullopt;
}

}  // namespace Redeem
