/*
 * Maps a game to the text SkinChipDialog shows on its tab and splices into icon and banner URLs,
 * so changing a string changes the asset requested.
 */
#include "skin_chip/GameOutType.h"

namespace Redeem {

std::string GameName(GameOutType t) {
    switch (t) {
    case GameOutType::ML: return "ML";
    case GameOutType::FF: return "FF";
    case GameOutType::RB: return "RB";
    case GameOutType::LOL: return "LOL";
    case GameOutType::PM: return "PM";
    case GameOutType::BS: return "BS";
    case GameOutType::LM: return "LM";
    case GameOutType::CC: return "CC";
    case GameOutType::CD: return "CD";
    default: return "NO";
    }
}

}  // namespace Redeem
