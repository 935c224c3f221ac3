#pragma once
// The one door from the board game to the economy and adverts: balances, bookings, adverts and the
// reward and menu dialogs (reward dialogs are queued, so those raised together appear one by one).
#include <cstdint>
#include <functional>

#include "reward/ledger/RewardItemType.h"
#include "sdk/ad/SdkIdentify.h"
#include "facade/GameRecords.h"
#include "ui/UI.h"

namespace Quarn {

class QuarnSDK {
public:
    // Queries.
    static bool AB();                 // the money switch
    static bool OpenMoney();
    static double Diamid();           // the cash ("diamond") balance in units
    static void SetDiamid(double value);  // adds `value`
    static double Gold();
    static void SetGold(double value);    // adds `value`
    static int64_t Skin();            // the lowest progress over the skin-chip collections

    // Currency.
    static void AddCurrey(int64_t amount, Reward::RewardItemType rewardItemType);
    static void AddCurrey(double amount, Reward::RewardItemType rewardItemType);
    static void Consum(Reward::RewardItemType rewardItemType, double amount);

    // Adverts.
    static void CheckShowReward(SdkIdentify sdkIdentify);
    static void CheckShowFull(SdkIdentify sdkIdentify);
    static void PageShow(SdkIdentify sdkIdentify);
    static void OnVideoAdReward(const void* owner, std::function<void(SdkIdentify)> action);

    // Dialogs.
    static void OpenMultipleReward(const RUVU::MultipleRewardData& data);
    static void OpenLuckySpin(RUVU::LuckySpinData& data);
    static void OpenSkinChipRewardDialog();
    static void OpenNewBlockView(RUVU::NewBlockData& data);
    static void CloseNewBlockView(RUVU::NewBlockData& data);
    static void OpenSetView();
    static void OpenRedeemDialog();
    static void OpenHelpView();
    static void OpenTestView();
    static void OpenEvaluate();
    static void OpenGameOverView(RUVU::GameOverData& data);
    // The main view hands the redeem entry its diamond button.
    static void InitRedeem(ui::GObject* btn);

    // Links (the native side uses its own addresses).
    static void Jump2Email();
    static void Jump2PrivacyCenter();
    static void Jump2TermsUse();

    // The dialogs live above the facade: the modules that build them hand their openers in at
    // start-up. An opener that was not handed in logs that its dialog is not available yet.
    struct Dialogs {
        std::function<void(const RUVU::MultipleRewardData&)> multipleReward;
        std::function<void(RUVU::LuckySpinData&)> luckySpin;
        std::function<void()> skinChipReward;
        std::function<void(RUVU::NewBlockData&)> newBlock;
        std::function<void(RUVU::NewBlockData&)> closeNewBlock;
        std::function<void()> setView, redeem, help, test, evaluate;
        std::function<void(RUVU::GameOverData&)> gameOver;
    };
    static Dialogs& dialogs();
};

}  // namespace Quarn
