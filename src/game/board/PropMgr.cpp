/*
 * Starts a prop when the power is full and holds the steps the kinds share. The power event
 * refills the pool of kinds, empties the power and then either doubles the waiting block, when the
 * whole board has one value, or draws a kind and plays it. A kind that cannot act calls Redraw,
 * which draws again from what is left in the pool. LiftBoard and LowerBoard move the blocks above
 * the mask and back. The manager pointers are set in _InitMgr, which has to run before anything
 * else here.
 */
#include "game/board/PropMgr.h"

#include <algorithm>

#include "frame/event_sys/EventConfig.h"
#include "game/board/BoardFrame.h"
#include "game/board/BoardViews.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/EffectMgr.h"
#include "game/board/GameMgr.h"
#include "game/board/ResourceMgr.h"
#include "presenter/audio/SAudioManager.h"
#include "presenter/util/Util.h"
#include "sdk/ab/CoreDataPresenter.h"

namespace RUVU {

void PropMgr::_InitMgr() {
    m_IsProp = false;
    m_PropTypes.clear();
    m_BlockParent = frame::Game()->GameRoot;
    // The managers are borrowed from the current game and copied once, so the game and these
    // managers must exist by now. m_BlockArray points at the board manager's own grid and
    // therefore sees later changes to it.
    GameMgr& game = *GameMgr::Current();
    m_DataMgr = game.DataMgr.get();
    m_BoardMgr = game.BoardMgr.get();
    m_ConfigurationMgr = game.ConfigurationMgr.get();
    m_EffectMgr = game.EffectMgr.get();
    m_ResourceMgr = game.ResourceMgr.get();
    m_BlockArray = &m_BoardMgr->GetBlockArray();
    frame::Events()->AddListionter(KXBASE::EventConfig::FullPowerEvent,
                                   [this](KXBASE::IData* data) { FullPowerEventHundler(data); });
}

void PropMgr::FullPowerEventHundler(KXBASE::IData* /*data*/) {
    MainData& main = m_DataMgr->MainData;
    // A power of 9 is ignored; 10 plays a prop.
    if (main.gamepower <= 9) return;
    m_IsProp = true;
    RestPropPool();
    // Emptied before the refresh, so that the view is handed the spent power.
    main.gamepower = 0;
    frame::Views()->RefreshView(UIConfig::MainView, &main);
    // An empty board counts as all the same too and takes this path.
    if (AllBlockIsSame()) SpecialDouble();
    else PlayProp(m_ConfigurationMgr->GetSpecialProp(m_PropTypes));
}

void PropMgr::RestPropPool() { m_PropTypes = {PropType::LevelUp, PropType::ElimentLight, PropType::Rainbow}; }

void PropMgr::PlayProp(int kind) {
    if (onPlayProp) onPlayProp(kind);
    // These numbers run opposite to PropType, where Rainbow is 0 and LevelUp is 2, so a PropType
    // must not be cast to a kind.
    switch (kind) {
        case 2:
            Master::Util::LogDebug("prop_彩虹道具");
            RainbowBlock();
            break;
        case 1:
            Master::Util::LogDebug("prop_随机消除");
            ElimentLightBlock();
            break;
        case 0:
            Master::Util::LogDebug("prop_随机翻倍");
            RandomUplevelBlock();
            break;
        default:
            break;
    }
}

// The pool is not refilled here: once rainbow and lightning have both given up, it holds only
// LevelUp.
void PropMgr::Redraw() { PlayProp(m_ConfigurationMgr->GetSpecialProp(m_PropTypes)); }

void PropMgr::SpecialDouble() { frame::Start(SpecialDoubleRoutine()); }

engine::Routine PropMgr::SpecialDoubleRoutine() {
    BlockPtr waiting = m_BoardMgr->GetControlBlock();
    if (!waiting) {
        // The power event set the flag; with no block to double, it has to be cleared before
        // leaving.
        m_IsProp = false;
        co_return;
    }
    m_EffectMgr->ShowUpLevelEffect(TargetPos(), waiting->GetRealPos(), nullptr);
    co_await engine::WaitForSeconds{0.5};
    UpOne(*waiting);
    Master::Util::LogDebug("特殊翻倍");
    m_BoardMgr->SearchEliminate();
    m_IsProp = false;
}

void PropMgr::UpOne(Block& block) {
    block.HighLevel();
    block.Uplevel(2);
    Master::SAudioManager::PlaySound(m_ResourceMgr->UpLevel);
}

// Every view callback is optional, so props also run without the main view. After a redraw this
// runs again on a board that is already lifted.
void PropMgr::LiftBoard() {
    BoardViews& views = BoardViews::instance();
    if (views.showMask) views.showMask();
    ui::GComponentPtr above = views.propComponent ? views.propComponent() : nullptr;
    if (!above) return;
    m_BoardMgr->SetBlockParent(above);
    if (views.setTargetParent) views.setTargetParent(above);
}

void PropMgr::LowerBoard() {
    BoardViews& views = BoardViews::instance();
    m_BoardMgr->SetBlockParent(m_BlockParent);
    if (views.setTargetParent) views.setTargetParent(nullptr);
    if (views.closeMask) views.closeMask();
}

// Without the main view, props fly from under the middle of the board.
engine::Vector3 PropMgr::TargetPos() const {
    const BoardViews& views = BoardViews::instance();
    if (views.getTargetPos) return views.getTargetPos();
    // Column 2 of the last row gives x; y lies one Distance further on.
    const engine::Vector3 launch = m_BoardMgr->GetArrayPos()[GameConfig::Row - 1][2];
    return {launch.x, launch.y + GameConfig::Distance, 0};
}

void PropMgr::PlayTarget(PropEnum kind) const {
    if (BoardViews::instance().playProp) BoardViews::instance().playProp(kind);
}

void PropMgr::StopTarget() const {
    if (BoardViews::instance().stopProp) BoardViews::instance().stopProp();
}

}  // namespace RUVU
