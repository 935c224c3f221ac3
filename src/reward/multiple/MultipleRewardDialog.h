#pragma once
// Offers an award at its base amount (no thanks) or multiplied: a rewarded video (or a free use of
// the placement) spins the multiplier strip, the amount rolls up and is booked once.
#include <cstdint>
#include <functional>

#include "presenter/dialog/SDialogX.h"
#include "reward/multiple/MultipleListNode.h"
#include "reward/multiple/MultipleRewardData.h"
#include "sdk/ad/SdkIdentify.h"

namespace RUVU {

class MultipleRewardDialog : public Master::SDialogX<MultipleRewardDialog> {
public:
    // Multipliers smaller than this apart from 1 are 1 (single-precision 1e-5).
    static constexpr double MultipleEpsilon = 9.999999747378752e-6;
    // Keeps 0.57 × 10000 from truncating to 5699.
    static constexpr double AmountEpsilon = 1.0000000116860974e-7;

    MultipleRewardDialog();
    ~MultipleRewardDialog() override;

    void OnInit() override {}
    void InitData(const Args& args) override;
    void OnEnter() override;
    void InitTouchListener() override;
    bool joinsAction() const override { return true; }
    // Back declines the multiplier, once no-thanks is offered.
    // The way out on screen: "no thanks" once shown; a free offer has only its free claim.
    ui::GObject* BackButton() override { return _isfree ? _btnAd : _btnNoThanks; }
    void OnClose() override;
    void OnExit() override {}

    void OnVideoReward();
    void OnSpinFinish();
    void OnReward(double multiple);

    // The atoms a base amount taken `multiple` times books.
    static int64_t RewardAtoms(double reward, double multiple, LucyAwardType type);
    // The game above asks for a rating when some awards close; it hands its rule in at start-up.
    static void SetClosePrompt(std::function<void(const MultipleRewardData&)> prompt);

    bool hasReward() const { return _hasReward; }

private:
    static std::function<void(const MultipleRewardData&)>& ClosePrompt();
    void ShowNoThanksLater();
    void RequestInterstitial() const;
    void After(float seconds, std::function<void()> action);
    // The dialog's own tweens are the base's; its waits are keyed apart so neither ends the other.
    const void* WaitKey() const { return &_newBlockData; }
    void ShowMultiple(double multiple);

    MultipleListNode* _multipleNode = nullptr;
    bool _hasReward = false;
    ui::GObject* _btnAd = nullptr;
    ui::GObject* _btnNoThanks = nullptr;
    double _reward = 0;
    ui::GObject* _rewardText = nullptr;
    ui::Controller* _Controller = nullptr;
    ui::GObject* _BlockLoader = nullptr;
    ui::GObject* _TextIndex = nullptr;
    bool _isVideoReward = false;
    MultipleRewardData _newBlockData;
    Quarn::SdkIdentify _SdkIdentify = Quarn::SdkIdentify::ji_0;
    bool _isfree = false;
};

}  // namespace RUVU
