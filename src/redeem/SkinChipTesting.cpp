// What the test panel does to the skin-chip collection.
#include "redeem/SkinChipPresenter.h"

namespace Redeem {

void SkinChipPresenter::test_AddRewardChipCountAll(int64_t count) {
    for (GameOutType game : AllGameTypes())
        for (const SkinChipMeta& skin : GetSkinChipListMeta(game)) GetCurRewardChipData(game, skin.id).curCount += count;
    Changed();
}

void SkinChipPresenter::test_ClearData() {
    *_data = SkinChipData{};
    Changed();
}

}  // namespace Redeem
