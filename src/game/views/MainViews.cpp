/*
 * Connects the board's hooks to the two views. Registration only sets openViews; when that is
 * called, both views are opened and only then do the other hooks get their targets.
 */
#include "game/views/MainViews.h"

#include "game/board/BoardFrame.h"
#include "game/board/BoardViews.h"
#include "game/board/GameConfig.h"
#include "game/views/MainView.h"
#include "game/views/PropView.h"

namespace RUVU {
namespace {

// The view is looked up on each call, so the hooks keep no pointer to it.
MainView& Main() { return frame::Views()->GetView<MainView>(UIConfig::MainView); }
PropView& Prop() { return frame::Views()->GetView<PropView>(UIConfig::PropView); }

// The board reaches the views only once they are open; before that it plays on without them.
void HandInViews() {
    BoardViews& views = BoardViews::instance();
    views.playProp = [](PropEnum kind) { Main().PlayProp(kind); };
    views.stopProp = [] { Main().StopProp(); };
    views.getTargetPos = [] { return Main().GetTargetPos(); };
    views.setTargetParent = [](const ui::GComponentPtr& container) { Main().SetTargetParent(container); };
    views.showMask = [] { Prop().ShowMask(); };
    views.closeMask = [] { Prop().CloseMask(); };
    views.propComponent = [] { return Prop().FairyComponent; };
    views.refreshAnimationPos = [](engine::Vector2 pos) { Main().RefreshAnimationPos(pos); };
}

}  // namespace

void RegisterMainViews() {
    BoardViews::instance().openViews = [](MainData& data) {
        // Only the main view is given the data; the prop view opens without any.
        frame::Views()->OpenView<MainView>(UIConfig::MainView, &data);
        frame::Views()->OpenView<PropView>(UIConfig::PropView);
        HandInViews();
    };
}

}  // namespace RUVU
