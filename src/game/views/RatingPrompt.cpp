/*
 * Opens the rating prompt after an award when a milestone is met and the evaluate presenter allows
 * it, counting each opening in the saved game data.
 */
#include "game/views/RatingPrompt.h"

#include "game/board/GameData.h"
#include "presenter/option/SDataManager.h"
#include "facade/QuarnSDK.h"
#include "sdk/share/EvaluatePresenter.h"

namespace RUVU {
namespace {

bool Allowed() { return Quarn::EvaluatePresenter::Instance()->AllowShowEvaluate() == Quarn::ResultCode::Ok; }

}  // namespace

void PromptRatingAfterAward(const MultipleRewardData& award) {
    auto& option = Master::SDataManager::GetOption<GameData>();
    GameData& game = option.data;
    // While the saved flag is set this prompt stays away; Allowed comes last, so it is asked only
    // when the milestone is met.
    if (award.newblockid == 512 && !game.showevaluate && Allowed()) {
        game.showevaluate = true;
        game.evaluateCount += 1;
        option.SetDirty(true);
        Quarn::QuarnSDK::OpenEvaluate();
    }
    if (game.luckyspincount == 10 && Allowed()) {
        game.evaluateCount += 1;
        option.SetDirty(true);
        Quarn::QuarnSDK::OpenEvaluate();
    }
}

}  // namespace RUVU
