#pragma once
// The main view's skin button: it opens the collection and is shown while the money features are
// on; reward cards fly to it when their dialog names no other place.
#include "ui/UI.h"

namespace Redeem {

class SkinChipInitMgr {
public:
    static void InitSkinChip(ui::GObject* btn);
    // The button handed in, or nullptr before the main view did.
    static ui::GObject* skinButton();
};

}  // namespace Redeem
