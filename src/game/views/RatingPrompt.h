#pragma once
// The rating prompts that follow a closed award: the first 512 block, and the tenth lucky spin.
#include "reward/multiple/MultipleRewardData.h"

namespace RUVU {

void PromptRatingAfterAward(const MultipleRewardData& award);

}  // namespace RUVU
