#include "skin_chip/SkinChipItem.h"

#include <algorithm>

#include "presenter/language/LanguageMgr.h"
#include "presenter/option/SDataManager.h"
#include "presenter/runtime/SPlayer.h"
#include "presenter/util/Util.h"
#include "reward/tips/BigTips.h"
#include "skin_chip/SkinChipInputDialog.h"
#include "skin_chip/SkinChipPresenter.h"
#include "skin_chip/SkinChipRewardDialog.h"
#include "skin_chip/SkinUtil.h"

namespace Redeem {
namespace {

constexpr int NewSkinFrom = 6;

}  // namespace

SkinChipItem::~SkinChipItem() {
    Master::SPlayer::RemoveAllListener(this);
    Language::LanguageMgr::Instance().listener.Remove(this);
}

void SkinChipItem::OnConstruct() {
    ui::GLabel::OnConstruct();
    _gameIcon = GetChild("gameIcon")->asLoader();
    _nameText = GetChild("nameText")->asTextField();
    _infoText = GetChild("infoText")->asTextField();
    _progressBar = GetChild("progressBar")->asProgress();
    _progressTitle = _progressBar->GetChild("m_title").get();
    _btnRedeem = GetChild("btnRedeem").get();
    _btnClaim = GetChild("btnClaim").get();
    _btnClaimTime = _btnClaim->asCom()->GetChild("time").get();
    _btnRedeem->onClick.Add([this] { OnRedeem(); });
    _btnClaim->onClick.Add([this] { OnClaim(); });
    _testList = GetChild("testList").get();
    AddTestButtons();
    Master::SPlayer::listener().OnSecondTick(this, [this] { RefreshClaimTime(); });
    Language::LanguageMgr::Instance().listener.OnLanguageChange(this, [this] { ShowTexts(); });
}

void SkinChipItem::SetEntry(const SkinChipShowEntry& entry) {
    _showEntry = entry;
    Refresh();
}

void SkinChipItem::Refresh() {
    _showEntry = SkinChipPresenter::Instance()->GetSkinChipShowEntry(_showEntry.gameType, _showEntry.skinChipId);
    _gameIcon->SetURL(_showEntry.itemGameIcon);
    ShowTexts();
    GetController("tabNamePos")->SetSelectedPage(_showEntry.info.empty() ? "center" : "top");
    _progressBar->SetMax(static_cast<double>(std::max<int64_t>(_showEntry.maxCount, 1)));
    _progressBar->SetValue(static_cast<double>(std::min(_showEntry.curCount, _showEntry.maxCount)));
    _progressTitle->SetText(SkinUtil::ToValueString(_showEntry.curCount) + "/" + SkinUtil::ToValueString(_showEntry.maxCount));
    GetController("tabBtn")->SetSelectedPage(_showEntry.progress >= 1 ? "redeem" : "claim");
    GetController("tabNew")->SetSelectedPage(_showEntry.skinChipId >= NewSkinFrom ? "show" : "hide");
    const bool claimable = !_showEntry.isClaimLimit;
    _btnClaim->SetAlpha(claimable ? 1.f : 0.f);
    _btnClaim->SetTouchable(claimable);
    _btnClaim->SetVisible(claimable);
    _testList->SetVisible(Master::Util::IsTestMode() && SkinChipPresenter::Instance()->ShowSkinAddCountTest);
    RefreshClaimTime();
}

// Testers add chips to this one skin, reset it, or cut its cooldown short; each tap commits whole.
void SkinChipItem::AddTestButtons() {
    struct Test {
        const char* title;
        int64_t chips;     // atoms; 0 with no cooling resets the skin
        int64_t cooling;   // seconds taken off the cooldown
    };
    const Test tests[] = {{"+0.1", 1000, 0},   {"+1", 10000, 0}, {"+5", 50000, 0}, {"+10", 100000, 0},
                          {"+50", 500000, 0},  {"+0", 0, 0},     {"-60s", 0, 60},  {"-300s", 0, 300}};
    ui::GList* list = _testList->asList();
    for (const Test& test : tests) {
        ui::GObject* button = list->AddItemFromPool("ui://SkinChip/btn_测试按钮").get();
        button->SetText(test.title);
        button->onClick.Add([this, test] {
            const Master::SActionHold booking = Master::SDataManager::BeginAction();
            SkinChipPresenter& skins = *SkinChipPresenter::Instance();
            if (test.cooling > 0) skins.test_coolingTime(_showEntry.gameType, _showEntry.skinChipId, test.cooling);
            else skins.test_AddRewardChipCount(_showEntry.gameType, _showEntry.skinChipId, test.chips);
        });
    }
}

void SkinChipItem::ShowTexts() {
    Language::LanguageMgr& language = Language::LanguageMgr::Instance();
    language.SetText(_nameText, _showEntry.name);
    language.SetText(_infoText, _showEntry.info);
}

void SkinChipItem::RefreshClaimTime() {
    SkinChipPresenter& skins = *SkinChipPresenter::Instance();
    const GameOutType t = _showEntry.gameType;
    const int id = _showEntry.skinChipId;
    const char* page = skins.IsVideoLimit(t, id, false) ? "limit" : skins.IsCooling(t, id) ? "cooling" : "title";
    _btnClaim->asCom()->GetController("tab")->SetSelectedPage(page);
    _btnClaimTime->SetText(Master::Util::FormatSeconds(skins.CoolingLeft(t, id), 3, 1));
}

void SkinChipItem::OnRedeem() {
    const ResultCode code = SkinChipPresenter::Instance()->CheckRedeemOk(_showEntry.gameType, _showEntry.skinChipId);
    if (code != ResultCode::Ok) return Reward::BigTips::ShowTips(code);
    SkinChipInputDialog::OpenDialog(_showEntry);
}

// The daily limit is told first: a limited skin stays limited when its cooldown ends.
void SkinChipItem::OnClaim() {
    SkinChipPresenter& skins = *SkinChipPresenter::Instance();
    if (skins.IsVideoLimit(_showEntry.gameType, _showEntry.skinChipId, true))
        return Reward::BigTips::ShowTips(ResultCode::ContinueTomorrowTps);
    if (skins.IsCooling(_showEntry.gameType, _showEntry.skinChipId)) return Reward::BigTips::ShowTips(ResultCode::WaitInfo);
    SkinChipRewardInfo info;
    info.isSingleClaim = true;
    info.showEntry = _showEntry;
    info.gameType = _showEntry.gameType;
    info.endNode = _progressBar;
    SkinChipRewardDialog::OpenDialog(info);
}

}  // namespace Redeem
