/*
 * Computes the block tint list and the centre point at which a cell's block is drawn; the grid is
 * centred on the UI root, then shifted by fixed offsets.
 */
#include "game/board/GameConfig.h"

#include "frame/utils/GameUtlis.h"

namespace RUVU {

const std::vector<engine::Color>& GameConfig::BlockColor() {
    static const std::vector<engine::Color> colors = [] {
        std::vector<engine::Color> list;
        for (std::string_view hex : {ColorConfig::COLOR2, ColorConfig::COLOR4, ColorConfig::COLOR8, ColorConfig::COLOR16,
                                     ColorConfig::COLOR32, ColorConfig::COLOR64, ColorConfig::COLOR128,
                                     ColorConfig::COLOR256, ColorConfig::COLOR512, ColorConfig::COLOR1024,
                                     ColorConfig::COLOR2048})
            list.push_back(KXBASE::GameUtlis::ChangeColor(hex));
        return list;
    }();
    return colors;
}

engine::Vector3 GameConfig::CellPosition(int row, int column, float width, float height) {
    // Row 0, column 0 on a 1080 by 1920 root: x is 95 + 65 - 5 = 155 and y is 295 + 0 + 170 = 465.
    return {Distance * 0.5f + (width - Distance * InputColumn) * 0.5f + Distance * column - BlockOffsetX,
            (height - Distance * Row) * 0.5f + Distance * row + BoardPos, 0};
}

}  // namespace RUVU
