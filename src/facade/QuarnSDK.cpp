/*
 * Passes the game's calls on to the modules behind them and keeps nothing itself except the table
 * of dialog openers. Balances and bookings go to RewardPresenter, adverts to AdSdkPresenter and
 * links to Sdk. Dialogs take one of three routes through the table: Open shows one at once, Queue
 * puts it on SDialogManager's wait list, and PauseAndQueue also stops the player first. An opener
 * must be set through dialogs() before its dialog is asked for, otherwise the call ends in a
 * logged warning.
 */
#include "facade/QuarnSDK.h"

#include <string>

#include "engine/Log.h"
#include "presenter/dialog/SDialogManager.h"
#include "presenter/runtime/RunInstance.h"
#include "presenter/runtime/SPlayer.h"
#include "redeem/RedeemInitMgr.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/ab/CoreDataPresenter.h"
#include "sdk/ad/AdSdkPresenter.h"
#include "sdk/bridge/Sdk.h"
#include "skin_chip/SkinChipPresenter.h"

namespace Quarn {
namespace {

using Reward::RewardItemType;
using Reward::RewardPresenter;

Master::RunInstance<QuarnSDK::Dialogs> s_dialogs;

// Opens a dialog through the opener its module handed in, or says it is not there yet.
template <class Opener, class... Args>
void Open(const Opener& opener, const char* name, Args&... args) {
    // Calling an empty std::function throws, so the opener is tested first. The arguments arrive
    // as references, which lets an opener that takes a non-const record change the caller's own.
    if (opener) opener(args...);
    else engine::log::Warning(std::string("QuarnSDK: the ") + name + " dialog is not available yet");
}

// Reward dialogs wait for the dialogs already open, one at a time. A dialog that cannot open is
// not queued (only said), so nothing waits for it.
template <class Opener, class... Args>
void Queue(const Opener& opener, const char* name, Args... args) {
    if (!opener) return Open(opener, name, args...);
    // The arguments are held by value until the dialog's turn comes, while the opener is held by
    // reference and so has to be a member of the static table, not a temporary. The lambda is
    // mutable because Open binds its arguments as non-const references.
    Master::SDialogManager::instance().AddDialogToWaitList([&opener, name, args...]() mutable { Open(opener, name, args...); });
}

// The game waits behind the dialog from the moment it is queued, but only for one that will open.
template <class Opener, class Data>
void PauseAndQueue(const Opener& opener, const char* name, Data& data) {
    if (opener) Master::SPlayer::SetIsRunning(false);
    // Queue copies its arguments; std::ref makes that copy a reference, so the dialog's changes
    // reach the caller's record. That record must therefore outlive the wait in the queue.
    Queue(opener, name, std::ref(data));
}

}  // namespace

// Returns the table itself, not a copy: modules assign their openers into it, and the closures
// made by Queue refer to its members.
QuarnSDK::Dialogs& QuarnSDK::dialogs() { return s_dialogs.Get(); }

bool QuarnSDK::AB() { return CoreDataPresenter::GameAbData().openMoney(); }
bool QuarnSDK::OpenMoney() { return AB(); }

double QuarnSDK::Diamid() { return RewardPresenter::Instance()->GetCountD(RewardItemType::Cash); }
// Goes through Add, so with a balance of 20 a call with 5 leads to 25, not 5.
void QuarnSDK::SetDiamid(double value) { RewardPresenter::Instance()->Add(RewardItemType::Cash, value, 0); }
double QuarnSDK::Gold() { return RewardPresenter::Instance()->GetCountD(RewardItemType::Gold); }
void QuarnSDK::SetGold(double value) { RewardPresenter::Instance()->Add(RewardItemType::Gold, value, 0); }

int64_t QuarnSDK::Skin() { return Redeem::SkinChipPresenter::Instance()->minSkinChipProgress(); }

// A plain int converts equally well to int64_t and to double, so the compiler rejects such a call
// as ambiguous; pass one of the two exact types.
void QuarnSDK::AddCurrey(int64_t amount, RewardItemType rewardItemType) {
    RewardPresenter::Instance()->Add(rewardItemType, amount, 1);
}
void QuarnSDK::AddCurrey(double amount, RewardItemType rewardItemType) {
    RewardPresenter::Instance()->Add(rewardItemType, amount, 1);
}
void QuarnSDK::Consum(RewardItemType rewardItemType, double amount) {
    RewardPresenter::Instance()->Cost(rewardItemType, amount, 0);
}

// Nothing is handed over here to report the outcome; game code that wants to hear of a video
// reward registers through OnVideoAdReward.
void QuarnSDK::CheckShowReward(SdkIdentify sdkIdentify) {
    AdSdkPresenter::Instance()->CheckShowReward(sdkIdentify, nullptr, nullptr);
}
void QuarnSDK::CheckShowFull(SdkIdentify sdkIdentify) { AdSdkPresenter::Instance()->CheckShowFull(sdkIdentify, nullptr); }
void QuarnSDK::PageShow(SdkIdentify sdkIdentify) { AdSdkPresenter::Instance()->PreShow(sdkIdentify); }
void QuarnSDK::OnVideoAdReward(const void* owner, std::function<void(SdkIdentify)> action) {
    AdSdkPresenter::Instance()->listener.OnVideoAdReward(owner, std::move(action));
}

// The record is copied into the queue, so the caller may drop its own as soon as this returns.
void QuarnSDK::OpenMultipleReward(const RUVU::MultipleRewardData& data) {
    Queue(dialogs().multipleReward, "multiplied reward", data);
}
void QuarnSDK::OpenLuckySpin(RUVU::LuckySpinData& data) {
    PauseAndQueue(dialogs().luckySpin, "lucky spin", data);
}
void QuarnSDK::OpenSkinChipRewardDialog() { Queue(dialogs().skinChipReward, "skin-chip reward"); }
void QuarnSDK::OpenNewBlockView(RUVU::NewBlockData& data) {
    PauseAndQueue(dialogs().newBlock, "new block", data);
}
// Runs at once rather than through the queue, where it would wait behind the very dialog it is
// meant to close.
void QuarnSDK::CloseNewBlockView(RUVU::NewBlockData& data) { Open(dialogs().closeNewBlock, "new block", data); }
void QuarnSDK::OpenSetView() { Open(dialogs().setView, "settings"); }
void QuarnSDK::OpenRedeemDialog() { Open(dialogs().redeem, "redeem"); }
void QuarnSDK::OpenHelpView() { Open(dialogs().help, "help"); }
void QuarnSDK::OpenTestView() { Open(dialogs().test, "test panel"); }
void QuarnSDK::OpenEvaluate() { Open(dialogs().evaluate, "rating"); }
void QuarnSDK::OpenGameOverView(RUVU::GameOverData& data) { Open(dialogs().gameOver, "game over", data); }

void QuarnSDK::InitRedeem(ui::GObject* btn) { Redeem::RedeemInitMgr::InitRedeem(btn); }

void QuarnSDK::Jump2Email() { Sdk::Jump2Email(""); }
void QuarnSDK::Jump2PrivacyCenter() { Sdk::Jump2PrivacyCenter(""); }
void QuarnSDK::Jump2TermsUse() { Sdk::Jump2TermsUse(""); }

}  // namespace Quarn
