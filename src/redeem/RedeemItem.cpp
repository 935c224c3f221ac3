/*
 * Shows one redeem entry as a card and starts its cash-out. Init stores the entry and the game and
 * draws the card; UpdateAllData reads the entry again through the presenter and redraws it.
 * Display takes the bar from the stored entry but the diamond and gold counts straight from the
 * ledger, so the two agree only when the entry is fresh. Block names and pictures come from the
 * board's optional hooks.
 */
#include "redeem/RedeemItem.h"

#include "icon_theme/DiamondIconManager.h"
#include "presenter/language/LanguageMgr.h"
#include "presenter/util/Util.h"
#include "redeem/RedeemBoard.h"
#include "redeem/RedeemEventTrack.h"
#include "redeem/RedeemInputDialog.h"
#include "redeem/RedeemPresenter.h"
#include "reward/ledger/RewardPresenter.h"
#include "reward/tips/BigTips.h"

namespace Redeem {
namespace {

using Reward::RewardItemType;
using Reward::RewardPresenter;

constexpr float IconScale = 1.2f;
constexpr float TargetScale = 1.8f;

// Until the board has set its hook, the level is shown as a plain number.
std::string BlockName(int64_t level) {
    const auto& name = RedeemBoard::instance().blockName;
    return name ? name(level) : std::to_string(level);
}

std::string BlockImage(int64_t level) {
    const auto& image = RedeemBoard::instance().blockImage;
    return image ? image(level) : std::string();
}

}  // namespace

void RedeemItem::BindCards() {
    auto make = [] { return std::make_shared<RedeemItem>(); };
    ui::UIObjectFactory::SetPackageItemExtension(UI_URL, make);
    // The range has to cover the game numbers in use: a game numbered 10 would not get this class
    // for its card until the bound is raised.
    for (int game = 1; game <= 9; ++game)
        ui::UIObjectFactory::SetPackageItemExtension(
            "ui://Redeems/兑换-item-diamond-" + GameName(static_cast<RedeemGameType>(game)), make);
}

void RedeemItem::OnConstruct() {
    _btnRedeem = GetChild("btnRedeem").get();
    _bar = GetChild("bar")->asProgress();
    _barTitle = _bar->GetChild("m_title").get();
    _btnRedeem->onClick.Add([this] { OnClickRedeem(); });
}

void RedeemItem::Init(const RedeemShowEntry& showEntry, RedeemGameType gameType) {
    _showEntry = showEntry;
    _redeemGameType = gameType;
    Language::LanguageMgr::AddObserver(this, false);
    DiamondIconManager::Register(this);
    Display();
}

void RedeemItem::UpdateAllData() {
    // An entry that is no longer offered keeps its last data, and the card is still redrawn
    // because the balance or the cashed-out state may have changed.
    if (auto entry = RedeemPresenter::Instance()->GetRedeemShowEntry(_showEntry.redeemId)) _showEntry = *entry;
    Display();
}

void RedeemItem::Display() {
    std::string count = "0", maxCount = "0";
    switch (_showEntry.outType) {
        case OutType::Task:
            count = BlockName(_showEntry.curCount);
            maxCount = BlockName(_showEntry.target);
            break;
        case OutType::Diamond:
            count = RewardPresenter::ToAtomDiamondString(RewardPresenter::Instance()->cashAtom());
            // The configured target is in whole units, while the formatter takes atoms as it does
            // for the balance.
            maxCount = RewardPresenter::ToAtomDiamondString(RewardPresenter::ToAtomUnit(_showEntry.collectTarget));
            break;
        case OutType::Gold:
            count = Master::Util::ToKMBTUnitString(RewardPresenter::Instance()->gold());
            maxCount = Master::Util::ToKMBTUnitString(_showEntry.collectTarget);
            break;
    }
    if (ui::GTextField* title = _barTitle->asTextField()) {
        title->SetVar("count", count).SetVar("maxCount", maxCount);
        title->FlushVars();
    }
    // Progress is a fraction and the bar takes per cent: 250 of 1000 is 0.25 and shows as 25.
    _bar->SetValue(_showEntry.progress * 100);
    if (auto icon = _bar->GetChild("icon")) {
        icon->SetIcon(_showEntry.tabIcon);
        icon->SetScale(IconScale, IconScale);
        if (_showEntry.outType == OutType::Task) ShowTargetBlock(*icon);
    }
    if (auto add = GetChild("addText")) add->SetText("+" + std::to_string(_showEntry.GetRewardValWithGameID(_redeemGameType)));
    // A task already cashed out is done for good.
    const bool done = _showEntry.outType == OutType::Task && _showEntry.progress >= 1 &&
                      RedeemPresenter::Instance()->HasRedeemOut(OutType::Task);
    SetVisible(!done);
    SetTouchable(!done);
    // An entry the player cannot take yet looks it; the tap still says why.
    _btnRedeem->SetGrayed(RedeemPresenter::Instance()->AllowDoRedeem(_showEntry.redeemId) != ResultCode::Ok);
}

// A task's icon is a label that shows the block to reach (a level without a picture keeps the
// plain tile), drawn larger than the bar and growing out to the left of it.
void RedeemItem::ShowTargetBlock(ui::GObject& icon) const {
    // The label sits inside the loader's component. If a link of that chain is missing, the icon
    // stays as Display set it.
    ui::GLoader* loader = icon.asLoader();
    ui::GLabel* label = loader && loader->component() ? loader->component()->asLabel() : nullptr;
    if (!label) return;
    if (const std::string image = BlockImage(_showEntry.target); !image.empty()) label->SetIcon(image);
    label->SetTitle(BlockName(_showEntry.target));
    if (ui::GTextField* title = label->titleObject() ? label->titleObject()->asTextField() : nullptr) {
        // The format is read, changed and set back, so the text's other settings survive.
        ui::TextFormat format = title->textFormat();
        format.align = ui::AlignType::Right;
        title->SetTextFormat(format);
    }
    // Scaling happens around a point 70% across. A label 100 wide gains 80 at 1.8, of which 56
    // goes to the left and 24 to the right. The icon's own 1.2 multiplies this to 2.16.
    label->SetPivot(0.7f, 0.5f);
    label->SetScale(TargetScale, TargetScale);
}

void RedeemItem::OnClickRedeem() {
    // Asked again at the tap, because the grey state dates from the last Display and the balance
    // may have moved since.
    const ResultCode result = RedeemPresenter::Instance()->AllowDoRedeem(_showEntry.redeemId);
    // The second value is 0 for a tap that may go on and 1 for a refused one.
    RedeemEventTrack::ClickRedeem(_showEntry.outType, result == ResultCode::Ok ? 0 : 1);
    if (result != ResultCode::Ok) {
        Reward::BigTips::ShowTips(result);
        return;
    }
    RedeemInputDialog::OpenDialog(_showEntry, _redeemGameType);
}

}  // namespace Redeem
