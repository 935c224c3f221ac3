/*
 * Converts cost kinds and target games to their names, and game names back to values.
 */
#include "redeem/RedeemTypes.h"

#include "icon_theme/GameIds.h"
#include "presenter/util/Util.h"

namespace Redeem {

std::string OutTypeName(OutType type) {
    switch (type) {
        case OutType::Gold: return "Gold";
        case OutType::Diamond: return "Diamond";
        case OutType::Task: return "Task";
    }
    return "";
}

// GameIds must keep the order of the enum, as position i stands for value i + 1: FF = 2 reads
// index 1, and GameByName adds the 1 back.
std::string GameName(RedeemGameType type) {
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < static_cast<int>(GameIds.size()) ? GameIds[static_cast<std::size_t>(index)] : "";
}

std::optional<RedeemGameType> GameByName(std::string_view name) {
    for (std::size_t i = 0; i < GameIds.size(); ++i)
        if (Master::Util::EqualsIgnoreCase(name, GameIds[i])) return static_cast<RedeemGameType>(i + 1);
    return std::nullopt;
}

}  // namespace Redeem
