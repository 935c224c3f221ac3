#pragma once
// Block tiles in the dialogs: components of the game's "Block" item, with the picture "_Img" and
// the label "_Text".
#include <cstdint>

#include "ui/UI.h"

namespace RUVU {

// Shows the block of `value`: the label of its level and, for a level with a picture, that picture.
void ShowBlockValue(ui::GComponent& tile, int64_t value);

}  // namespace RUVU
