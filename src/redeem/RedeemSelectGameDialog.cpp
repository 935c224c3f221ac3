/*
 * Lets the player pick a main game and then up to two more, holding the picks in the dialog until
 * they are submitted to the presenter. A click changes the pending picks and redraws the tabs;
 * Submit hands over the main game and switches to the second phase, or hands over the further
 * picks and finishes. A dialog opened when the presenter already has a main game starts in the
 * second phase. The tabs must be collected and their places computed before that phase begins,
 * because it moves them.
 */
#include "redeem/RedeemSelectGameDialog.h"

#include <algorithm>

#include "icon_theme/DiamondIconManager.h"
#include "redeem/RedeemEventTrack.h"
#include "redeem/RedeemInitMgr.h"
#include "redeem/RedeemPresenter.h"
#include "reward/tips/BigTips.h"
#include "tween/Tween.h"

namespace Redeem {
namespace {

constexpr float MoveDuration = 0.3f;
constexpr float FadeDuration = 0.1f;
constexpr float NoThanksFade = 0.2f;
// Counted from the start of the phase: the move to the middle ends at 0.3 and the raise at 0.5, so
// the spread starts at 0.7 while the chosen game is still rising until 0.8.
constexpr float SpreadDelay = 0.7f;
constexpr float ChosenScale = 1.2f;
constexpr float RaisedScale = 1.3f;
constexpr float RaiseDuration = 0.2f;
constexpr float DimTitle = 0.3f;
constexpr float DimBg = 0.3f;
constexpr float BgShrink = 0.9f;

RedeemPresenter& Presenter() { return *RedeemPresenter::Instance(); }

// Every move, scale and fade of the game choice runs at an even pace.
void Linear(const tween::TweenPtr& tween, float delay = 0) { tween->SetEase(tween::Ease::Linear).SetDelay(delay); }

}  // namespace

void RedeemSelectGameDialog::OnEnter() {
    _btnSubmit = content().GetChild("btnSubmit").get();
    _tabBox = content().GetChild("tabBox")->asCom();
    _bg = content().GetChild("bg").get();
    _noThanks = content().GetChild("noThanks").get();
    _noThanks->SetVisible(false);
    for (const GameShowEntry& entry : Presenter().GetAllGameShowList()) {
        ui::GObject* tab = _tabBox->GetChild("tab_" + GameName(entry.type)).get();
        if (!tab) continue;
        // With the pivot as anchor, a tab's position is its centre, so it can be put on the box's
        // middle and scaled without shifting.
        tab->SetPivot(0.5f, 0.5f, true);
        tabList.push_back({tab, entry});
    }
    PreparePositions();
    RedeemEventTrack::OnChooseFirstDialogShow();
    if (Presenter().firstSelectGameType() > 0) EnterSecondPhase();
    Display();
}

// The second phase spreads the other games around the chosen one: the second and the eighth
// places move down a third and two thirds of the box, the middle place is the chosen game's.
void RedeemSelectGameDialog::PreparePositions() {
    std::vector<engine::Vector2> places;
    for (const TabMeta& tab : tabList) places.push_back(tab.button->xy());
    const float height = _tabBox->height();
    if (places.size() > 1) places[1].y = 0.33f * height;
    if (places.size() > 7) places[7].y = 0.66f * height;
    // Runs after the edits above, since erasing first would shift index 7 to 6. With nine tabs,
    // eight places stay for the eight other games.
    if (places.size() > 4) places.erase(places.begin() + 4);
    // Ordered by x + y, so the other games fill the places from the top left, whichever tab stood
    // there before.
    std::stable_sort(places.begin(), places.end(), [](engine::Vector2 a, engine::Vector2 b) { return a.x + a.y < b.x + b.y; });
    _posList = std::move(places);
}

void RedeemSelectGameDialog::InitTouchListener() {
    for (const TabMeta& tab : tabList) {
        const RedeemGameType type = tab.entry.type;
        AddButtonClick(tab.button, [this, type] { ClickTab(type); }, 0);
    }
    AddButtonClick(_btnSubmit, [this] { Submit(); });
    AddButtonClick(_noThanks, [this] { FinishSelection(); });
}

// A second click on a pending game takes it back, in either phase. In the second phase {2, 0} and
// a click on 3 give {2, 3}; a click on 2 then gives {0, 3}, and the next pick goes into the freed
// first slot.
void RedeemSelectGameDialog::ClickTab(RedeemGameType type) {
    const int game = static_cast<int>(type);
    if (!_secondPhase) {
        _firstSelectGame = _firstSelectGame == game ? 0 : game;
    } else if (Presenter().HasSelectGame(type)) {
        return;
    } else if (auto pending = std::find(_selectGameList.begin(), _selectGameList.end(), game); pending != _selectGameList.end()) {
        *pending = 0;
    } else if (auto empty = std::find(_selectGameList.begin(), _selectGameList.end(), 0); empty != _selectGameList.end()) {
        *empty = game;
    } else {
        Reward::BigTips::ShowTips(ResultCode::RedeemSelectGameTps);
        // With both slots taken, the newest pick replaces the second: {2, 3} and a click on 4 give
        // {2, 4}.
        _selectGameList[1] = game;
    }
    Display();
}

void RedeemSelectGameDialog::Display() {
    for (const TabMeta& tab : tabList) {
        const int game = static_cast<int>(tab.entry.type);
        const bool pending = _secondPhase ? std::find(_selectGameList.begin(), _selectGameList.end(), game) != _selectGameList.end()
                                          : _firstSelectGame == game;
        if (ui::GButton* button = tab.button->asButton()) button->SetSelected(Presenter().HasSelectGame(tab.entry.type) || pending);
    }
    // The second phase can be submitted without a pick, since the further games are optional.
    const bool ready = _secondPhase || _firstSelectGame != 0;
    _btnSubmit->SetGrayed(!ready);
    _btnSubmit->SetTouchable(ready);
}

void RedeemSelectGameDialog::Submit() {
    if (_secondPhase) {
        for (int game : _selectGameList)
            if (game != 0) Presenter().SubmitSelection(static_cast<RedeemGameType>(game));
        FinishSelection();
        return;
    }
    if (_firstSelectGame == 0) return;
    const auto first = static_cast<RedeemGameType>(_firstSelectGame);
    // Must come before EnterSecondPhase, which asks the presenter, not _firstSelectGame, which tab
    // is the chosen one; that also serves a dialog that starts in the second phase with
    // _firstSelectGame still 0.
    Presenter().SubmitSelection(first);
    EnterSecondPhase();
    Display();
    RedeemEventTrack::ChooseFirstGame(first);
    DiamondIconManager::SetGameId(GameName(first), true);
}

// The chosen game swells in the middle of the box and rises to the top of the panel while the
// panel dims and shrinks; then the other games spread out from the middle to their places.
void RedeemSelectGameDialog::EnterSecondPhase() {
    _secondPhase = true;
    RedeemEventTrack::OnChooseNextDialogShow();
    _noThanks->SetVisible(true);
    _noThanks->SetTouchable(false);
    _noThanks->SetAlpha(0);
    Linear(_noThanks->TweenFade(1, NoThanksFade));
    tween::Interval(MoveDuration)->SetTarget(this).OnComplete([this] { _noThanks->SetTouchable(true); });

    const engine::Vector2 centre{_tabBox->width() / 2, _tabBox->height() / 2};
    // The panel's top edge goes through global coordinates because the tabs move in the box's own
    // space.
    const engine::Vector2 top{_tabBox->width() / 2, _tabBox->GlobalToLocal(_bg->LocalToGlobal({0, 0})).y + 0.05f * _bg->height() - 15};
    ui::GObject* title = content().GetChild("m_title").get();
    Linear(title->TweenFade(DimTitle, FadeDuration));
    Linear(content().GetChild("m_info")->TweenFade(0, FadeDuration));
    content().GetController("tab")->SetSelectedPage("optional");
    Linear(_bg->TweenFade(DimBg, FadeDuration));
    Linear(_bg->TweenResize({_bg->width(), BgShrink * _bg->height()}, FadeDuration));
    for (ui::GObject* back : {_bg, title}) Linear(back->TweenFade(1, FadeDuration), SpreadDelay);

    std::size_t place = 0;
    for (const TabMeta& tab : tabList) {
        ui::GObject* button = tab.button;
        if (static_cast<int>(tab.entry.type) == Presenter().firstSelectGameType()) {
            button->SetTouchable(false);
            Linear(button->TweenMove(centre, MoveDuration));
            Linear(button->TweenScale({ChosenScale, ChosenScale}, MoveDuration));
            Linear(button->TweenScale({RaisedScale, RaisedScale}, RaiseDuration), MoveDuration);
            Linear(button->TweenMove(top, MoveDuration), MoveDuration + RaiseDuration);
            continue;
        }
        if (place >= _posList.size()) continue;
        button->SetXY(centre.x, centre.y);
        Linear(button->TweenFade(0, FadeDuration));
        Linear(button->TweenMove(_posList[place++], MoveDuration), SpreadDelay);
        Linear(button->TweenScale({1, 1}, MoveDuration), SpreadDelay);
        Linear(button->TweenFade(1, MoveDuration), SpreadDelay);
    }
}

// Submit and the no-thanks button both end here, so listeners get the event even when no further
// game was taken.
void RedeemSelectGameDialog::FinishSelection() {
    Presenter().OnChooseGameChanges();
    Close();
    RedeemInitMgr::CheckRedeemGuideReward();
}

// An unused slot is reported as 0.
void RedeemSelectGameDialog::OnClose() { RedeemEventTrack::ChooseNextGame(_selectGameList[0], _selectGameList[1]); }

}  // namespace Redeem
