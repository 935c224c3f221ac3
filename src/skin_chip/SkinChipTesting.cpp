// What the test panel does to the skin-chip collection.
#include "skin_chip/SkinChipPresenter.h"

namespace Redeem {

void SkinChipPresenter::test_AddRewardChipCountAll(int64_t count) {
    for (GameOutType game : AllGameTypes())
        for (const SkinChipMeta& skin : GetSkinChipListMeta(game)) GetCurRewardChipData(game, skin.id).curCount += count;
    // Once after the loops, not once per skin.
    Changed();
}

void SkinChipPresenter::test_AddRewardChipCount(GameOutType t, int id, int64_t count) {
    SkinData& skin = GetCurRewardChipData(t, id);
    // Zero resets the whole record, reward time included; a negative count subtracts.
    if (count == 0) skin = SkinData{};
    else skin.curCount += count;
    Changed();
}

void SkinChipPresenter::test_allCoolingTime(int64_t seconds) {
    // Moves the reward time back, as if that much time had passed: 1000 less 60 gives 940. Only
    // skins that already have a record are touched.
    for (auto& [key, skin] : _data->skinDatas) skin.rewardTime -= seconds;
    Changed();
}

void SkinChipPresenter::test_coolingTime(GameOutType t, int id, int64_t seconds) {
    GetCurRewardChipData(t, id).rewardTime -= seconds;
    Changed();
}

void SkinChipPresenter::test_ClearData() {
    *_data = SkinChipData{};
    Changed();
}

}  // namespace Redeem
