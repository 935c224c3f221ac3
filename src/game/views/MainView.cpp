/*
 * Looks up the screen's widgets once in _Init, builds the strip, power bar and reward counter
 * helpers on them, and passes each new MainData on to those helpers. _Init has to run before a
 * refresh, since the helpers are used without a null check. _RefreshData keeps its own copy of the
 * data, which RefreshView reads. The power bar can also move to another container and back while
 * keeping its place on screen.
 */
#include "game/views/MainView.h"

#include <stdexcept>

#include "facade/QuarnSDK.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/GameConfig.h"
#include "game/board/GameMgr.h"
#include "game/views/ViewChild.h"
#include "presenter/language/LanguageMgr.h"
#include "presenter/util/Util.h"
#include "reward/counter/RewardRefreshAnimation.h"
#include "reward/counter/RewardRefreshConfig.h"
#include "sdk/track/SdkTrack.h"
#include "sdk/track/TrackConfig.h"
#include "skin_chip/SkinChipInitMgr.h"

namespace RUVU {
namespace {

using Quarn::QuarnSDK;

// Throws with the child's name, so a layout mismatch stops setup instead of handing a null
// component to the helpers.
ui::GComponentPtr ChildCom(ui::GComponent& parent, const char* name) {
    auto com = ViewChild(parent, name).As<ui::GComponent>();
    if (!com) throw std::runtime_error(std::string("main view's ") + name + " is not a component");
    return com;
}

ui::GObject& ButtonChild(ui::GObject& button, const char* name) {
    auto* com = button.asCom();
    if (!com) throw std::runtime_error("main view's " + button.name() + " is not a component");
    return ViewChild(*com, name);
}

// All buttons report under one event and differ only by number, so each number must stay unique to
// its button.
void TrackIndex(int number) { Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::c_index, number); }

}  // namespace

// Defined here rather than in the header, where RewardRefreshAnimation is only declared: its
// unique_ptr needs the full type to destroy it.
MainView::MainView() = default;
MainView::~MainView() {
    // Still null when _Init never ran or threw before creating it.
    if (m_RewardRefreshAnimation) m_RewardRefreshAnimation->Dispose();
}

void MainView::_Init() {
    ui::GComponent& view = *FairyComponent;
    m_GameSlider = ChildCom(view, "_UpSlider");
    m_PropTarget = ChildCom(view, "_PropTarget");
    m_PlayBtn = &ViewChild(view, "_PlayBtn");
    m_SetBtn = &ViewChild(view, "_SetBtn");
    m_GoldBtn = &ViewChild(view, "_Gold");
    m_DiamondBtn = &ViewChild(view, "_Diamond");
    m_TestBtn = &ViewChild(view, "_TestBtn");
    m_SkinBtn = &ViewChild(view, "_SkinBtn");
    // These labels and icons sit inside the balance buttons, so the buttons must be found first.
    m_GoldText = &ButtonChild(*m_GoldBtn, "_Number");
    m_DinmondText = &ButtonChild(*m_DiamondBtn, "_Number");
    m_Gold = &ButtonChild(*m_GoldBtn, "gold");
    m_Diamond = &ButtonChild(*m_DiamondBtn, "diamond");

    GameMgr* game = GameMgr::Current();
    if (!game) throw std::logic_error("the main view needs the board game running");
    m_DataMgr = game->DataMgr.get();
    m_ConfigurationMgr = game->ConfigurationMgr.get();
    m_GDSliderTools = std::make_unique<GDSliderTools>(m_GameSlider, *m_ConfigurationMgr);
    m_GDPropTargetTools = std::make_unique<GDPropTargetTools>(m_PropTarget);

    // The test panel is for testers: shown and touchable only with logging on.
    m_TestBtn->SetVisible(Master::Util::IsLog());
    m_TestBtn->SetTouchable(Master::Util::IsLog());
    WireButtons();
    Redeem::SkinChipInitMgr::InitSkinChip(m_SkinBtn);
    QuarnSDK::InitRedeem(m_DiamondBtn);

    m_RewardRefreshAnimation = std::make_unique<Reward::RewardRefreshAnimation>(
        std::make_shared<Reward::RewardRefreshConfig>(m_GoldText, m_DinmondText, m_Gold, m_Diamond));
    Language::LanguageMgr::AddObserver(FairyComponent.get(), false);
    Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::s_index);
}

void MainView::WireButtons() {
    m_SetBtn->onClick.Set([] {
        TrackIndex(1);
        QuarnSDK::OpenSetView();
    });
    m_PlayBtn->onClick.Set([] {
        TrackIndex(2);
        QuarnSDK::OpenHelpView();
    });
    // The skin and diamond buttons only report the click here; _Init also hands each of them to
    // its own module.
    m_SkinBtn->onClick.Set([] { TrackIndex(3); });
    m_DiamondBtn->onClick.Set([] { TrackIndex(4); });
    m_GoldBtn->onClick.Set([] {
        TrackIndex(5);
        if (QuarnSDK::OpenMoney()) QuarnSDK::OpenRedeemDialog();
    });
    m_TestBtn->onClick.Set([] { QuarnSDK::OpenTestView(); });
}

void MainView::_RefreshData(KXBASE::IData* data) {
    // The cast gives null for a null pointer as well as for another data type, so both end in the
    // exception.
    auto* main = dynamic_cast<MainData*>(data);
    if (!main) throw std::invalid_argument("the main view is refreshed with MainData only");
    m_MainData = *main;
    RefreshView();
    // The ledger's atoms in the diamond form; a flight in progress keeps the counter's own value.
    m_RewardRefreshAnimation->CheckAndSyncCurrentValue(Reward::RewardRefreshAnimation::AnimationType::Cash);
}

void MainView::RefreshView() {
    // Only hides: nothing in this view shows the two again if AB() later turns true.
    if (!QuarnSDK::AB()) {
        m_SkinBtn->SetVisible(false);
        m_GameSlider->SetVisible(false);
    }
    m_GDSliderTools->RefreshData(*m_MainData);
    // The cast makes this a float division, so a quarter of PowerSliderMax gives 25 percent.
    m_GDPropTargetTools->SetValue(static_cast<float>(m_MainData->gamepower) / GameConfig::PowerSliderMax * 100);
}

void MainView::RefreshAnimationPos(engine::Vector2 pos) { m_RewardRefreshAnimation->UpdatePos(pos.x, pos.y); }

engine::Vector3 MainView::GetTargetPos() const {
    // Converted from the bar's own origin, so the result holds whichever container the bar is in.
    const engine::Vector2 global = m_PropTarget->LocalToGlobal({0, 0});
    return {global.x, global.y, 0};
}

void MainView::SetTargetParent(const ui::GComponentPtr& container) {
    ui::GComponent* home = container ? container.get() : FairyComponent.get();
    ui::GComponent* from = m_PropTarget->parent();
    // Must be read before AddChild changes the parent, because xy is relative to it. Without
    // scaling, a bar at (40, 10) in a parent at (100, 200) is at (140, 210) globally; a new home
    // at (20, 50) then places it at (120, 160). A bar without a parent uses its xy as the global
    // position.
    const engine::Vector2 global = from ? from->LocalToGlobal(m_PropTarget->xy()) : m_PropTarget->xy();
    home->AddChild(m_PropTarget);
    const engine::Vector2 local = home->GlobalToLocal(global);
    m_PropTarget->SetXY(local.x, local.y);
}

}  // namespace RUVU
