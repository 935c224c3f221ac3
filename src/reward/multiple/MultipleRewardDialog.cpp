/*
 * Runs one award from offer to booking. InitData copies the award, OnEnter fills the panel and the
 * strip, and the player then either declines through OnReward(1) or reaches OnVideoReward by a
 * free claim or a watched video. That path spins the strip, OnSpinFinish shows the multiplier and
 * rolls the amount, and OnReward books it after a wait. _hasReward lets a single booking through,
 * and _isVideoReward keeps the decline button away once the video path has begun. Waits run under
 * WaitKey, so closing or destroying the dialog ends them together.
 */
#include "reward/multiple/MultipleRewardDialog.h"

#include <cmath>
#include <string>
#include <vector>

#include "presenter/runtime/SPlayer.h"
#include "presenter/tween_action/TweenTool.h"
#include "presenter/tween_action/tw.h"
#include "presenter/util/Util.h"
#include "reward/ledger/RewardPresenter.h"
#include "reward/multiple/MultipleText.h"
#include "sdk/ad/AdSdkPresenter.h"

namespace RUVU {

using Master::tw;
using Quarn::AdSdkPresenter;
using Quarn::SdkIdentify;
using Reward::RewardItemType;
using Reward::RewardPresenter;

// The strip's item must be bound before the content that holds it is built.
MultipleRewardDialog::MultipleRewardDialog() {
    ui::UIObjectFactory::SetPackageItemExtension(MultipleListNode::URL,
                                                 [] { return std::make_shared<MultipleListNode>(); });
    SetContentWith("MultipleReward", "翻倍奖励弹窗", FixMode::Center);
}

// Pending waits hold a raw this, so they must end before the members they touch are gone.
MultipleRewardDialog::~MultipleRewardDialog() { tween::Package::Kill(WaitKey()); }

void MultipleRewardDialog::InitData(const Args& args) {
    // Without an argument the default award is used: 0 diamonds in the BLOCK view, with no strip
    // steps.
    _newBlockData = TryGetArgs<MultipleRewardData>(args, 0, MultipleRewardData{});
    _SdkIdentify = _newBlockData.sdkIdentify;
}

void MultipleRewardDialog::OnEnter() {
    ui::GComponent* content = contentPane()->asCom();
    _reward = _newBlockData.amount;
    _rewardText = content->GetChild("rewardText").get();
    _rewardText->SetText("+" + Master::Util::ToThreeDecimalsString(_reward));
    _BlockLoader = content->GetChild("blockLoader").get();
    _TextIndex = content->GetChild("TextIndex").get();
    _Controller = content->GetController("c2");
    // Another view leaves the page as the content was built, and so does a Skin award for c1
    // below.
    if (_newBlockData.view == "BLOCK") _Controller->SetSelectedPage(_newBlockData.isnew ? "newblock" : "rblock");
    else if (_newBlockData.view == "SPIN") _Controller->SetSelectedPage("spin");
    if (_newBlockData.AwardType == LucyAwardType::Gold) content->GetController("c1")->SetSelectedPage("gold");
    else if (_newBlockData.AwardType == LucyAwardType::Diomond) content->GetController("c1")->SetSelectedPage("diomond");

    AdSdkPresenter* ads = AdSdkPresenter::Instance();
    _btnAd = content->GetChild("btnAd").get();
    _btnNoThanks = content->GetChild("btnNoThanks").get();
    // Read once here; the answer also decides later what btnAd does and which button BackButton
    // returns.
    _isfree = ads->GetValidAdCountResult(_SdkIdentify).validFreeCount > 0;
    _btnNoThanks->SetVisible(false);
    if (_isfree) {
        _btnAd->asCom()->GetController("c1")->SetSelectedPage("free");
        ads->AddCount(_SdkIdentify, Quarn::UsedType::FREE, 1);
    } else {
        ShowNoThanksLater();
        ads->PreShow(_SdkIdentify);
    }
    // The listener hears a placement with the reward, so one earned for another placement must not
    // start this strip.
    ads->listener.OnVideoAdReward(this, [this](SdkIdentify adkey) {
        if (adkey == _SdkIdentify) OnVideoReward();
    });

    // The cast relies on the constructor having bound the item's URL to MultipleListNode. Without
    // a strip the dialog still pays, since OnVideoReward then goes straight to OnSpinFinish.
    _multipleNode = dynamic_cast<MultipleListNode*>(content->GetChild("multipleNode").get());
    if (!_multipleNode) return;
    std::vector<std::string> texts;
    for (double step : _newBlockData.muplelist) texts.push_back(MultipleText::Step(step));
    _multipleNode->SetMultipleList(texts);
    _multipleNode->_call = [this] { OnSpinFinish(); };
}

// Without a free use the player first sees only the video offer.
void MultipleRewardDialog::ShowNoThanksLater() {
    _btnNoThanks->SetAlpha(0);
    _btnNoThanks->SetTouchable(false);
    After(2, [this] {
        // The claim may come within the two seconds; showing the button then would offer a decline
        // in the middle of the spin.
        if (_isVideoReward) return;
        _btnNoThanks->SetVisible(true);
        _btnNoThanks->SetTouchable(true);
        tw::RunTween(_btnNoThanks, tw::AlphaTo(0.3f, 1));
    });
}

void MultipleRewardDialog::InitTouchListener() {
    AddButtonClick("btnAd", [this] {
        if (_isfree) {
            OnVideoReward();
            AdSdkPresenter::Instance()->AddCount(_newBlockData.sdkIdentify, Quarn::UsedType::FREE, 1);
        } else {
            // No callbacks are passed; the reward comes back through the listener set in OnEnter.
            AdSdkPresenter::Instance()->CheckShowReward(_SdkIdentify, nullptr, nullptr);
        }
    });
    AddButtonClick("btnNoThanks", [this] {
        // The plain amount is booked first, so it does not depend on how the interstitial goes.
        OnReward(1);
        RequestInterstitial();
    });
}

void MultipleRewardDialog::RequestInterstitial() const {
    // fl_5 stays for any view other than BLOCK. A new block takes fl_4 whatever its award kind.
    SdkIdentify placement = SdkIdentify::fl_5;
    if (_newBlockData.view == "BLOCK") {
        if (_newBlockData.isnew) placement = SdkIdentify::fl_4;
        else placement = _newBlockData.AwardType == LucyAwardType::Gold ? SdkIdentify::fl_1 : SdkIdentify::fl_2;
    }
    AdSdkPresenter::Instance()->CheckShowFull(placement, nullptr);
}

void MultipleRewardDialog::OnVideoReward() {
    HoldAction();
    // From here the wait in ShowNoThanksLater does nothing when it ends; a fade already under way
    // is stopped below.
    _isVideoReward = true;
    _btnAd->SetVisible(false);
    _btnNoThanks->SetVisible(false);
    tw::StopAllTween(_btnNoThanks);
    if (_multipleNode) _multipleNode->StartSpin(_newBlockData.index, 0);
    // No button is left: without a strip that spins, the reward follows at once.
    if (!_multipleNode || !_multipleNode->spinning()) {
        OnSpinFinish();
        return;
    }
    // The strip scrolls for two seconds before it is told to stop. Its state is read again then,
    // because it may have finished or begun stopping meanwhile.
    After(2, [this] {
        if (_multipleNode->spinning() && !_multipleNode->stopping()) _multipleNode->StopSpin();
    });
}

// The player who watched is paid at least the plain amount, whatever multiple was configured.
void MultipleRewardDialog::OnSpinFinish() {
    const double mul = _newBlockData.multiple > 1 ? _newBlockData.multiple : 1;
    float wait = 1.25f;
    // At a multiple of 1 the text already shows the right amount, so nothing rolls. For 2 units at
    // 1.5 it rolls from 20000 to 30000 atoms, and the wait grows by a second.
    if (std::abs(mul - 1) > MultipleEpsilon) {
        const auto from = static_cast<int64_t>(_reward * 10000);
        Master::TweenTool::RunNumber(_rewardText, from, static_cast<int64_t>(from * mul), false, "+", "", 1);
        wait = 2.25f;
    }
    After(wait, [this, mul] { OnReward(mul); });
    ShowMultiple(mul);
}

// The paid multiplier pops over the strip, and the panel shakes as it lands.
void MultipleRewardDialog::ShowMultiple(double multiple) {
    ui::GComponent* content = contentPane()->asCom();
    ui::GObject* mulText = content->GetChild("mulText").get();
    mulText->SetVisible(true);
    mulText->SetText("x" + MultipleText::Step(multiple));
    // The pop takes 0.25 + 0.3 = 0.55 seconds, so the shake, delayed by 0.6, starts just after it
    // lands.
    tw::RunTween(mulText, tw::Sequence({tw::ScaleTo(0.25f, 3.5f, tween::Ease::OutQuart),
                                        tw::ScaleTo(0.3f, 1.f, tween::Ease::InQuart)}));
    tw::RunTween(content, tw::Sequence({tw::Delay(0.6f), tw::Shake(0.3f, 5)}));
}

int64_t MultipleRewardDialog::RewardAtoms(double reward, double multiple, LucyAwardType type) {
    // The epsilon is added after the multiplication, so it is worth about 0.001 atom whatever the
    // multiple; the cast then cuts toward zero.
    double atoms = (reward * multiple + AmountEpsilon) * 10000;
    if (type == LucyAwardType::Gold) atoms += atoms < 0 ? -1e-7 : 1e-7;
    return static_cast<int64_t>(atoms);
}

void MultipleRewardDialog::OnReward(double multiple) {
    if (_hasReward) return;
    // Raised before booking and closing, so a call that arrives while either runs does nothing.
    _hasReward = true;
    const int64_t atoms = RewardAtoms(_reward, multiple, _newBlockData.AwardType);
    RewardPresenter* ledger = RewardPresenter::Instance();
    // A Skin award matches neither branch: nothing is booked here, yet the dialog closes.
    if (_newBlockData.AwardType == LucyAwardType::Gold)
        ledger->AddAtom(RewardItemType::Gold, atoms, RewardPresenter::EffectFly, RewardPresenter::WayOrdinary);
    else if (_newBlockData.AwardType == LucyAwardType::Diomond)
        ledger->AddAtom(RewardItemType::Cash, atoms, RewardPresenter::EffectFly, RewardPresenter::WayOrdinary);
    Close();
    Master::SPlayer::SetIsRunning(true);
}

// The dialog's listeners go with it; its own waits end here.
void MultipleRewardDialog::OnClose() {
    tween::Package::Kill(WaitKey());
    // Calling an empty std::function throws, so an unset prompt is skipped.
    if (ClosePrompt()) ClosePrompt()(_newBlockData);
}

std::function<void(const MultipleRewardData&)>& MultipleRewardDialog::ClosePrompt() {
    // A function-local static is built on first use, so a rule handed in at start-up finds it
    // ready.
    static std::function<void(const MultipleRewardData&)> prompt;
    return prompt;
}

void MultipleRewardDialog::SetClosePrompt(std::function<void(const MultipleRewardData&)> prompt) {
    ClosePrompt() = std::move(prompt);
}

void MultipleRewardDialog::After(float seconds, std::function<void()> action) {
    tween::Interval(seconds)->SetTarget(WaitKey()).OnComplete(std::move(action));
}

}  // namespace RUVU
