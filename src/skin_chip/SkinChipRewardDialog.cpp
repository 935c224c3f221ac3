/*
 * Offers up to three skin-chip cards and pays them out once. InitData copies the caller's
 * arguments, OnEnter settles which reward applies and builds the cards, and the buttons lead to
 * ShowAward, either directly for a free claim or from the video callback. ShowAward books the
 * chips, starts the flight and closes the dialog. Every timer here has WaitKey as its target, so
 * one Kill stops them all.
 */
#include "skin_chip/SkinChipRewardDialog.h"

#include <memory>
#include <string>

#include "presenter/audio/SAudioManager.h"
#include "presenter/option/SDataManager.h"
#include "presenter/tween_action/TweenTool.h"
#include "presenter/tween_action/tw.h"
#include "sdk/ad/AdSdkPresenter.h"
#include "skin_chip/SkinChipEventTrack.h"
#include "skin_chip/SkinChipGuideDialog.h"
#include "skin_chip/SkinChipInitMgr.h"
#include "skin_chip/SkinChipPresenter.h"
#include "skin_chip/SkinUtil.h"

namespace Redeem {
namespace {

using Master::tw;
using Quarn::AdSdkPresenter;

// Also the delay before closing in ShowAward, so the dialog goes just as its buttons have faded.
constexpr float FadeOut = 0.2f;
constexpr const char* CardSound = "Audio/抽卡";

}  // namespace

SkinChipRewardDialog::SkinChipRewardDialog() { SetContentWith("SkinChip", "皮肤碎片-奖励页面", FixMode::Center); }

// The tween package keeps a timer alive on its own, and some callbacks hold a bare this, so none
// may outlive the dialog.
SkinChipRewardDialog::~SkinChipRewardDialog() { tween::Package::Kill(WaitKey()); }

void SkinChipRewardDialog::InitData(const Args& args) {
    const auto info = TryGetArgs<SkinChipRewardInfo>(args, 0, SkinChipRewardInfo{});
    _isFree = info.isFree;
    _oneGameType = info.gameType;
    _oneRewardCount = info.rewardCount;
    _isNewGuide = info.isNewGuide;
    _isSingleClaim = info.isSingleClaim;
    _showEntry = info.showEntry;
    _endNode = info.endNode;
}

bool SkinChipRewardDialog::allowFree() const {
    // Worked out anew on each call, so the answer can change once a free use has been counted.
    return _isFree || AdSdkPresenter::Instance()->GetValidAdCountResult(_videoId).validFreeCount > 0;
}

void SkinChipRewardDialog::OnEnter() {
    ui::GComponent& content = *contentPane();
    // Must precede BuildCards, which reads the flag. A single claim is never turned into the
    // newbie reward.
    if (!_isSingleClaim && !SkinChipPresenter::Instance()->finishNewGuideReward()) _isNewGuide = true;
    _noThanks = content.GetChild("noThanks").get();
    SetUpNoThanks();
    BuildCards();
    content.GetController("free_state")->SetSelectedPage(allowFree() ? "free" : "ad");
    content.GetController("tab_title")->SetSelectedPage(_isSingleClaim ? "more" : "reward");
    if (!allowFree()) AdSdkPresenter::Instance()->PreShow(_videoId);
    // Needs the list BuildCards has filled; without a game type nothing is reported.
    if (_oneGameType != GameOutType::NO)
        for (const auto& entry : _randomChipList) SkinChipEventTrack::ShowSkinReward(_oneGameType, entry.showEntry.skinChipId);
}

// Without a free claim the player first sees only the video offer.
void SkinChipRewardDialog::SetUpNoThanks() {
    _noThanks->SetVisible(!allowFree());
    if (allowFree()) return;
    _noThanks->SetAlpha(0);
    _noThanks->SetTouchable(false);
    // Touch comes back after 2 seconds, at the start of the 0.2 second fade rather than at its
    // end.
    tween::Interval(NoThanksDelay)->SetTarget(WaitKey()).OnComplete([this] {
        _noThanks->SetTouchable(true);
        tw::RunTween(_noThanks, tw::AlphaTo(0.2f, 1));
    });
}

void SkinChipRewardDialog::BuildCards() {
    SkinChipPresenter& skins = *SkinChipPresenter::Instance();
    // A single claim wins over the newbie reward, and the random draw is what remains.
    if (_isSingleClaim) _randomChipList = {skins.GetSingleRewardChip(_showEntry.gameType, _showEntry.skinChipId)};
    else if (_isNewGuide) _randomChipList = skins.GetNewbieRewardList();
    else _randomChipList = skins.GetRandomChipList(GameOutType::NO);
    // Cards are looked up as card_1 to card_3. ShowAward walks this same list, so an entry cut
    // here is not paid either.
    if (_randomChipList.size() > 3) _randomChipList.resize(3);
    ui::GComponent& content = *contentPane();
    content.GetController("reward_count")->SetSelectedPage("reward_" + std::to_string(_randomChipList.size()));
    for (std::size_t k = 0; k < _randomChipList.size(); ++k) {
        const SkinChipRewardEntry& entry = _randomChipList[k];
        ui::GComponent* card = content.GetChild("card_" + std::to_string(k + 1))->asCom();
        ChipItem item{card, card->GetChild("chipCount").get(), card->GetChildByPath("gameSkin.gameSkin")->asLoader()};
        item.chipCount->SetText(SkinUtil::ToValueString(ShownAmount(entry)));
        item.gameSkin->SetURL(entry.showEntry.gameIcon);
        // A level without a page of that name leaves the controller as it is.
        if (ui::Controller* level = card->GetController("level"); level && level->HasPage(entry.showEntry.level))
            level->SetSelectedPage(entry.showEntry.level);
        card->SetVisible(false);
        // Cards 0, 1 and 2 wait 0, 0.6 and 1.2 seconds. The bare card pointer is why these timers
        // must be killed when the dialog closes.
        tween::Interval(CardInterval * static_cast<float>(k))->SetTarget(WaitKey()).OnComplete([card] {
            card->SetVisible(true);
            card->GetTransition("come")->Play();
            card->GetChild("gameSkin")->asCom()->GetTransition("come")->Play();
            Master::SAudioManager::PlayUISound(CardSound);
        });
        _chipItemList.push_back(item);
    }
}

int64_t SkinChipRewardDialog::ShownAmount(const SkinChipRewardEntry& entry) const {
    // A positive count from the caller replaces the amount of each card; 0 or -1 leaves the
    // entry's own. With 25000 set, every card reads "2.5" and books 25000. Text and booking both
    // come through here, so they agree.
    return _oneRewardCount > 0 ? _oneRewardCount : entry.rewardChipCount;
}

void SkinChipRewardDialog::InitTouchListener() {
    AddButtonClick("m_btnFree", [this] {
        // Checked again at the press, as the allowance may have changed since the page was set on
        // entering.
        if (!allowFree()) return;
        // A free use of the claim's placement is spent like a video would be, in the claim's action.
        const Master::SActionHold claim = Master::SDataManager::BeginAction();
        // A claim the caller made free leaves the placement's free uses untouched.
        if (!_isFree) AdSdkPresenter::Instance()->AddCount(_videoId, Quarn::UsedType::FREE, 1);
        ShowAward();
    });
    AddButtonClick("m_btnVideo", [this] { RequestVideo(); });
    AddButtonClick("noThanks", [this] { Close(); });
}

// A video pays the claim it was asked for: one ending after this dialog has closed pays nothing,
// least of all the claim open by then.
void SkinChipRewardDialog::RequestVideo() {
    // Weak, so a pending video does not keep the dialog alive; isOpen covers one that is closed
    // but still held elsewhere.
    auto self = std::weak_ptr(std::static_pointer_cast<SkinChipRewardDialog>(shared_from_this()));
    AdSdkPresenter::Instance()->CheckShowReward(_videoId, [self] {
        if (auto dialog = self.lock(); dialog && dialog->isOpen()) dialog->ShowAward();
    }, nullptr);
}

// Booked once; the cards then fly on the top layer and land after the dialog has gone.
void SkinChipRewardDialog::ShowAward() {
    // The buttons may still be pressed during the fade, and a video may end then too; neither
    // books again.
    if (_isRewarded) return;
    _isRewarded = true;
    // Stops reveals still waiting and the noThanks timer, which would fade that button back in. It
    // has to come before the closing timer below, which shares the key and would be killed with
    // them.
    tween::Package::Kill(WaitKey());
    SkinChipPresenter& skins = *SkinChipPresenter::Instance();
    for (const SkinChipRewardEntry& entry : _randomChipList)
        skins.AddRewardChipCount(entry.gameType, entry.showEntry.skinChipId, ShownAmount(entry), _isSingleClaim);
    if (_isNewGuide) skins.SetFinishNewGuideReward();
    ui::GObject* target = _endNode ? _endNode : SkinChipInitMgr::skinButton();
    // The empty callback is enough because the chips are already booked; nothing waits for the
    // landing.
    for (const ChipItem& item : _chipItemList) Master::TweenTool::ShowIconFlyToEffect(item.card, target, CardScale, [] {});
    ui::GComponent& content = *contentPane();
    for (const char* name : {"m_btnVideo", "m_btnFree", "noThanks"})
        tw::RunTween(content.GetChild(name).get(), tw::AlphaTo(FadeOut, 0));
    content.GetChild("n19")->SetVisible(false);
    // Runs after booking and while the dialog is still open, so a listener can read randomChipList
    // and isRewarded.
    if (onRewardCard) onRewardCard();
    tween::Interval(FadeOut)->SetTarget(WaitKey()).OnComplete([this] { Close(); });
}

// The guide opens once from here, whatever kind of reward this was.
void SkinChipRewardDialog::OnClose() {
    // Also drops the closing timer if the dialog was closed during the fade.
    tween::Package::Kill(WaitKey());
    // Asked for after a draw whether or not it was claimed, but not after a single claim.
    if (!_isSingleClaim) AdSdkPresenter::Instance()->CheckShowFull(_fullId, nullptr);
    SkinChipGuideDialog::CheckSkinChipGuide();
}

}  // namespace Redeem
