/*
 * Runs the redeem screen: a strip of game tabs, a list of cards for each game, the two balances
 * and the start of the guide. OnInit loads the game list that OnEnter turns into tabs and cards,
 * so it has to run first. SelectGame records the chosen game, which ScaleTabsByScroll later reads
 * to decide which tab swells. Listeners refresh the balances when a count changes and the cards
 * when a cash-out succeeds.
 */
#include "redeem/RedeemDialog.h"

#include <cmath>

#include "icon_theme/DiamondIconManager.h"
#include "presenter/util/Util.h"
#include "redeem/RedeemEventTrack.h"
#include "redeem/RedeemGuideDialog.h"
#include "redeem/RedeemInfoDialog.h"
#include "redeem/RedeemItem.h"
#include "redeem/RedeemPresenter.h"
#include "reward/ledger/RewardPresenter.h"
#include "tween/Tween.h"

namespace Redeem {
namespace {

using Reward::RewardItemType;
using Reward::RewardPresenter;

// Used twice in a row: from entering to the guide check, then from opening the guide to unlocking
// the buttons, about 1.5 seconds in all.
constexpr float GuideDelay = 0.75f;
constexpr float TabScale = 1.2f;
constexpr float TabScaleDuration = 0.2f;
// How far the strip scrolls for each tab position.
constexpr float TabStride = 358;
// The extra scale of a selected tab exactly at the middle, so it peaks at 1.3.
constexpr float TabSwell = 0.3f;
constexpr int MaxTaskIndexShown = 3;

// The dialog initialised last; null before the first OnInit and after that dialog is destroyed.
RedeemDialog* s_instance = nullptr;

RedeemPresenter& Presenter() { return *RedeemPresenter::Instance(); }

}  // namespace

RedeemDialog::RedeemDialog() {
    // Done before the content is set. FillCards needs the list's objects to be RedeemItem
    // instances and leaves out others.
    RedeemItem::BindCards();
    SetContentWith("Redeems", "兑换首页", FixMode::Full);
}

RedeemDialog::~RedeemDialog() {
    // A dialog destroyed after a newer one was initialised must not clear the newer one's pointer.
    if (s_instance == this) s_instance = nullptr;
}

RedeemDialog* RedeemDialog::instance() { return s_instance; }

void RedeemDialog::OnInit() {
    s_instance = this;
    _gameList = Presenter().GetGameShowList();
}

void RedeemDialog::OnEnter() {
    ui::GComponent& content = *contentPane();
    _goldLabel = content.GetChild("goldLabel").get();
    _diamondLabel = content.GetChild("diamondLabel").get();
    ShowBalances();
    for (RewardItemType type : {RewardItemType::Gold, RewardItemType::Cash})
        RewardPresenter::Instance()->listener().OnCountChange(this, type, [this] { ShowBalances(); });

    _topList = content.GetChild("topList")->asList();
    for (std::size_t i = 0; i < _gameList.size(); ++i) {
        ui::GObjectPtr tab = _topList->AddItemFromPool("ui://Redeems/兑换厂家-item");
        tab->SetIcon("ui://Redeems/game-" + GameName(_gameList[i].type));
        tab->SetText(GameName(_gameList[i].type));
        // A centred pivot makes the tab grow evenly around its middle, which is the point
        // ScaleTabsByScroll measures from.
        tab->SetPivot(0.5f, 0.5f);
        const int position = static_cast<int>(i);
        tab->onClick.Add([this, position] { SelectGame(position); });
        _topItemList.push_back({_gameList[i].type, position, tab.get()});
    }
    DiamondIconManager::Register(&content);
    // Opens on the second tab, with the strip unscrolled. It must follow the loop above, as
    // SelectGame looks positions up in _topItemList; with fewer than two tabs it changes nothing.
    SelectGame(1);
    _topList->onScroll.Add([this] { ScaleTabsByScroll(); });
    ScaleTabsByScroll();
    FillCards();

    if (Presenter().guideId() <= LastGuideStep) {
        SetLocked(true);
        After(GuideDelay, [this] { CheckRedeemGuide(); });
    }
    RedeemEventTrack::ShowRedeem();
    Presenter().listener().OnCashOutOk(this, [this] {
        for (RedeemItem* item : _itemList) item->UpdateAllData();
    });
}

void RedeemDialog::InitTouchListener() {
    AddButtonClick("blockClose", [this] { Close(); });
    AddButtonClick("redeemInfoBtn", [] { RedeemInfoDialog::OpenDialog(); });
}

ui::GObject* RedeemDialog::BackButton() { return contentPane()->GetChild("blockClose").get(); }

void RedeemDialog::ShowBalances() {
    _goldLabel->SetText(Master::Util::ToKMBTUnitString(RewardPresenter::Instance()->gold()));
    _diamondLabel->SetText(DiamondLabel(RewardPresenter::Instance()->cashAtom()));
}

// Cuts to hundredths without rounding; 10000 atoms make one unit. 12345 atoms give 123 hundredths
// and the text 1.23, 5000 give .5 and 500 give .05, with no zero before the point. Amounts from 0
// to 99 atoms show as 0.
std::string RedeemDialog::DiamondLabel(int64_t atoms) {
    const int64_t hundredths = atoms / 100;
    const int64_t whole = hundredths / 100;
    const int64_t cents = hundredths % 100;
    if (whole == 0 && cents == 0) return "0";
    std::string text = whole == 0 ? "" : std::to_string(whole);
    if (cents == 0) return text;
    text += cents < 10 ? ".0" + std::to_string(cents) : "." + std::to_string(cents % 10 == 0 ? cents / 10 : cents);
    return text;
}

// Every game's list gets a card of every entry, so switching tabs shows them at once.
void RedeemDialog::FillCards() {
    ui::GComponent& content = *contentPane();
    const bool withTasks = RedeemPresenter::showAddRedeem();
    for (const RedeemShowEntry& entry : Presenter().GetRedeemShowList()) {
        // With the added tasks shown, entries with an index above 3 get no card in any game's
        // list.
        if (withTasks && entry.index > MaxTaskIndexShown) continue;
        for (const GameShowEntry& game : _gameList) {
            const std::string name = GameName(game.type);
            // The content must hold such a box, with a list inside, for each game in _gameList,
            // because the chain is followed without null checks.
            ui::GList* list = content.GetChild("listBox-" + name)->asCom()->GetChild("list")->asList();
            auto* item = dynamic_cast<RedeemItem*>(list->AddItemFromPool("ui://Redeems/兑换-item-diamond-" + name).get());
            if (!item) continue;
            item->Init(entry, game.type);
            _itemList.push_back(item);
        }
    }
}

void RedeemDialog::SelectGame(int position) {
    if (position < 0 || position >= static_cast<int>(_topItemList.size())) return;
    _selectedRedeemGameId = _topItemList[static_cast<std::size_t>(position)].type;
    contentPane()->GetController("tabGame")->SetSelectedPage(GameName(_selectedRedeemGameId));
    for (const TopItem& tab : _topItemList) {
        const bool selected = tab.index == position;
        tab.obj->asCom()->GetController("tabActive")->SetSelectedPage(selected ? "show" : "hide");
        const float scale = selected ? TabScale : 1.0f;
        tab.obj->TweenScale({scale, scale}, TabScaleDuration);
    }
    // Leaves one tab's stride before the selected tab: position 3 scrolls to 358 * 2 = 716, while
    // positions 0 and 1 both scroll to 0.
    if (ui::ScrollPane* pane = _topList->scrollPane()) pane->SetPosX(position > 0 ? TabStride * static_cast<float>(position - 1) : 0);
}

// The selected tab swells as it nears the middle of the strip while the strip scrolls.
void RedeemDialog::ScaleTabsByScroll() {
    const ui::ScrollPane* pane = _topList->scrollPane();
    // The middle of the visible strip in the tabs' own coordinates, hence the scroll offset added
    // to half the width.
    const float centre = (pane ? pane->posX() : 0) + _topList->width() / 2;
    for (const TopItem& tab : _topItemList) {
        // Resetting each tab first also shrinks one that was selected before or has moved away
        // from the middle.
        tab.obj->SetScale(1, 1);
        if (tab.type != _selectedRedeemGameId) continue;
        const float distance = std::abs(tab.obj->x() + tab.obj->width() / 2 - centre);
        if (distance < tab.obj->width()) {
            // Falls off linearly over one tab width: a tab 200 wide and 50 off centre gets 1 + 0.3
            // * 0.75 = 1.225.
            const float scale = 1 + TabSwell * (1 - distance / tab.obj->width());
            tab.obj->SetScale(scale, scale);
        }
    }
}

// A stored step that points outside the catalogue would aim at a button hidden under it while the
// way out is locked: such a tour resumes at the catalogue's first step.
void RedeemDialog::CheckRedeemGuide() {
    // Read again because the tour may have ended during the delay since OnEnter; the buttons
    // locked there must then be released here.
    const int stored = Presenter().guideId();
    if (stored > LastGuideStep) {
        SetLocked(false);
        return;
    }
    // Covers the 0 of a tour that has not started.
    const int step = stored < FirstGuideStep ? FirstGuideStep : stored;
    if (auto guide2 = contentPane()->GetChild("guide2")) guide2->SetVisible(true);
    RedeemGuideDialog::OpenDialog(step);
    After(GuideDelay, [this] { SetLocked(false); });
}

void RedeemDialog::SetLocked(bool locked) {
    contentPane()->GetChild("blockClose")->SetTouchable(!locked);
    contentPane()->GetChild("redeemInfoBtn")->SetTouchable(!locked);
}

void RedeemDialog::After(float seconds, std::function<void()> action) {
    // The actions capture this, so the delay carries the dialog as its target.
    tween::Interval(seconds)->SetTarget(this).OnComplete(std::move(action));
}

}  // namespace Redeem
