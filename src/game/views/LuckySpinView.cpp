/*
 * Builds a wheel from the data stored by InitData, lets a timer or a rewarded video start it, and
 * turns the segment it stops on into a payout. InitData has to come before OnEnter, which draws
 * the stored data. Spin picks the segment and GDSpinTools calls back with its data once the award
 * delay is over. Handlers that can fire late check isOpen first, so a closed dialog neither spins
 * nor pays.
 */
#include "game/views/LuckySpinView.h"

#include <algorithm>
#include <vector>

#include "frame/utils/GameUtlis.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/GameConfig.h"
#include "game/board/GameMgr.h"
#include "game/views/ViewChild.h"
#include "presenter/option/SDataManager.h"
#include "presenter/runtime/SPlayer.h"
#include "reward/multiple/MultipleRewardDialog.h"
#include "facade/QuarnSDK.h"
#include "tween/Tween.h"

namespace RUVU {

using Quarn::QuarnSDK;
using Quarn::SdkIdentify;

LuckySpinView::LuckySpinView() { SetContent(UIConfig::LuckySpinView); }

LuckySpinView::~LuckySpinView() { tween::Package::Kill(TimerKey()); }

void LuckySpinView::InitData(const Args& args) {
    m_LuckySpinData = TryGetArgs<LuckySpinData>(args, 0, LuckySpinData{});
}

void LuckySpinView::OnEnter() {
    ui::GComponent& content = *contentPane();
    m_Spin = ViewChild(content, "_Spin").asCom();
    m_Start = &ViewChild(content, "_Start");
    m_NoThanks = &ViewChild(content, "btnNoThanks");
    GameMgr& game = *GameMgr::Current();
    m_GDSpinTools = std::make_unique<GDSpinTools>(*m_Spin, *game.ResourceMgr);
    QuarnSDK::OnVideoAdReward(this, [this](SdkIdentify adkey) { OnVideoAdReward(adkey); });
    m_ConfigurationMgr = game.ConfigurationMgr.get();
    m_DataMgr = game.DataMgr.get();
    m_GDSpinTools->RefreshTools(m_LuckySpinData);
    // Keyed on a member's address, not on the dialog, so killing this wait leaves the pop-in timer
    // alone.
    tween::Interval(SpinWait)->SetTarget(TimerKey()).OnComplete([this] { Spin(); });
    // Counted on opening, so a declined wheel counts as well.
    m_DataMgr->GameData->data.luckyspincount += 1;
    m_DataMgr->GameData->SetDirty(true);
}

// The start button is only the wheel's caption: the spin starts by itself.
void LuckySpinView::InitTouchListener() {
    AddButtonClick("_Start", [] {});
    AddButtonClick("btnNoThanks", [this] { Decline(); });
}

int LuckySpinView::ChooseSegment(const LuckySpinData& data) {
    // Data beyond the eighth entry has no segment on the disc, so it must not be drawn.
    const std::size_t shown = std::min<std::size_t>(data.spinItemDatas.size(), GDSpinTools::SegmentCount);
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < shown; ++i)
        if (data.spinItemDatas[i].lucyAwardType == data.awardType) candidates.push_back(i);
    if (candidates.empty())
        for (std::size_t i = 0; i < shown; ++i) candidates.push_back(i);
    if (candidates.empty()) return -1;
    const std::size_t a = static_cast<std::size_t>(KXBASE::GameUtlis::RandomAmount(static_cast<int>(candidates.size())));
    const int wanted = data.spinItemDatas[candidates[a]].ID;
    int id = 0;
    // The search runs to the end, so among equal IDs the last one wins: with IDs 4, 7, 4 and the
    // first drawn, the result is 2.
    for (std::size_t i = 0; i < shown; ++i)
        if (data.spinItemDatas[i].ID == wanted) id = static_cast<int>(i);
    return id;
}

// A wheel without segments has nothing to give: it closes, and the registry lets the game run.
void LuckySpinView::Spin() {
    if (!isOpen()) return;
    const int id = ChooseSegment(m_LuckySpinData);
    if (id < 0) {
        Close();
        return;
    }
    // From here the spin can no longer be declined. If a video started it one second in, the timer
    // still calls Spin at 2.5 seconds, but StartSpin drops that call because the wheel is turning.
    m_NoThanks->SetTouchable(false);
    m_GDSpinTools->StartSpin(id, [this](const SpinItemData& item) { GDSpinToolsHundler(item); });
}

void LuckySpinView::OnVideoAdReward(SdkIdentify adkey) {
    if (adkey != SdkIdentify::ji_5 || !isOpen()) return;
    m_Start->SetGrayed(true);
    m_Start->SetTouchable(false);
    Spin();
}

// The wheel closes before its prize is offered, so the offer's own video cannot spin it again.
void LuckySpinView::GDSpinToolsHundler(const SpinItemData& item) {
    if (!isOpen()) return;
    // The prize belongs to the wheel's action, which closing the wheel must not end first.
    const Master::SActionHold prize = Master::SDataManager::CurrentAction();
    // Taken before Close, so the payout below needs only locals and the item, which StartSpin
    // passes on as a copy that outlives the wheel.
    ConfigurationMgr& tables = *m_ConfigurationMgr;
    m_Start->SetGrayed(false);
    Close();
    Master::SPlayer::SetIsRunning(true);
    MultipleRewardData offer;
    if (item.lucyAwardType == LucyAwardType::Skin) {
        QuarnSDK::OpenSkinChipRewardDialog();
        return;
    }
    if (item.lucyAwardType == LucyAwardType::Gold) offer = tables.GetGoldCoefficient(QuarnSDK::Gold(), item.amount);
    else if (item.lucyAwardType == LucyAwardType::Diomond) offer = tables.GetSpinDimondCoefficient(QuarnSDK::Diamid(), item.amount);
    else return;
    offer.sdkIdentify = SdkIdentify::ji_5;
    offer.view = "SPIN";
    MultipleRewardDialog::OpenDialog(offer);
}

void LuckySpinView::Decline() {
    // The second test asks whether the wheel is spinning, not whether the dialog is open.
    if (!isOpen() || m_GDSpinTools->IsOpen()) return;
    QuarnSDK::CheckShowFull(SdkIdentify::fl_5);
    Close();
}

// Whatever the wheel was doing stops with the dialog: a declined wheel pays nothing, ever.
void LuckySpinView::OnClose() {
    tween::Package::Kill(TimerKey());
    // The wheel's destructor kills its award timer, whose callback points back to this dialog.
    m_GDSpinTools.reset();
}

}  // namespace RUVU
