#include "redeem/RedeemSelectGameDialog.h"

#include <algorithm>

#include "redeem/DiamondIconManager.h"
#include "redeem/RedeemEventTrack.h"
#include "redeem/RedeemInitMgr.h"
#include "redeem/RedeemPresenter.h"
#include "reward/tips/BigTips.h"
#include "tween/Tween.h"

namespace Redeem {
namespace {

constexpr float MoveDuration = 0.3f;
constexpr float FadeDuration = 0.1f;
constexpr float SpreadDelay = 0.7f;
constexpr float ChosenScale = 1.2f;

RedeemPresenter& Presenter() { return *RedeemPresenter::Instance(); }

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
    if (places.size() > 4) places.erase(places.begin() + 4);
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
    Presenter().SubmitSelection(first);
    EnterSecondPhase();
    Display();
    RedeemEventTrack::ChooseFirstGame(first);
    DiamondIconManager::SetGameId(GameName(first), true);
}

// The chosen game rises to the top of the panel and the others spread out around the box.
void RedeemSelectGameDialog::EnterSecondPhase() {
    _secondPhase = true;
    RedeemEventTrack::OnChooseNextDialogShow();
    _noThanks->SetVisible(true);
    _noThanks->SetTouchable(false);
    _noThanks->SetAlpha(0);
    _noThanks->TweenFade(1, 0.2f);
    tween::Interval(MoveDuration)->SetTarget(this).OnComplete([this] { _noThanks->SetTouchable(true); });
    ui::GObject* title = content().GetChild("m_title").get();
    content().GetChild("m_info")->TweenFade(0, FadeDuration);
    content().GetController("tab")->SetSelectedPage("optional");
    title->TweenFade(0.3f, FadeDuration);
    _bg->TweenFade(0.3f, FadeDuration);
    tween::Interval(SpreadDelay)->SetTarget(this).OnComplete([this, title] {
        title->TweenFade(1, FadeDuration);
        _bg->TweenFade(1, FadeDuration);
    });

    const engine::Vector2 centre{_tabBox->width() / 2, _tabBox->height() / 2};
    const engine::Vector2 top{_tabBox->width() / 2, _tabBox->GlobalToLocal(_bg->LocalToGlobal({0, 0})).y + 0.05f * _bg->height() - 15};
    std::size_t place = 0;
    for (const TabMeta& tab : tabList) {
        ui::GObject* button = tab.button;
        if (static_cast<int>(tab.entry.type) == Presenter().firstSelectGameType()) {
            button->SetTouchable(false);
            button->TweenMove(centre, MoveDuration);
            button->TweenScale({ChosenScale, ChosenScale}, MoveDuration)->OnComplete([button, top] { button->TweenMove(top, MoveDuration); });
            continue;
        }
        if (place >= _posList.size()) continue;
        const engine::Vector2 target = _posList[place++];
        button->SetXY(centre.x, centre.y);
        button->SetAlpha(0);
        tween::Interval(SpreadDelay)->SetTarget(this).OnComplete([button, target] {
            button->TweenMove(target, MoveDuration);
            button->TweenFade(1, MoveDuration);
        });
    }
}

void RedeemSelectGameDialog::FinishSelection() {
    Presenter().OnChooseGameChanges();
    Close();
    RedeemInitMgr::CheckRedeemGuideReward();
}

void RedeemSelectGameDialog::OnClose() { RedeemEventTrack::ChooseNextGame(_selectGameList[0], _selectGameList[1]); }

}  // namespace Redeem
