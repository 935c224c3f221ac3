/*
 * Fills a dialog's block tile: the value is converted to a level, and the current game's tables
 * give that level's label and picture.
 */
#include "game/views/BlockTile.h"

#include <string>

#include "frame/utils/GameUtlis.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/GameMgr.h"

namespace RUVU {

void ShowBlockValue(ui::GComponent& tile, int64_t value) {
    const ConfigurationMgr& tables = *GameMgr::Current()->ConfigurationMgr;
    const int64_t level = KXBASE::GameUtlis::ExpToLog(value);
    tile.GetChild("_Text")->SetText(tables.GetName(level));
    // A level without a picture leaves the loader as it is.
    if (const std::string image = tables.GetImg(level); !image.empty()) tile.GetChild("_Img")->asLoader()->SetURL(image);
}

}  // namespace RUVU
