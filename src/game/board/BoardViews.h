#pragma once
// What the board asks of the screens around it: the main view (its power bar and prop animation,
// the coin-flight start) and the prop view (its dimming mask). The views live above the board and
// hand these in when they are built; until then the board plays on without them.
#include <functional>

#include "engine/Math.h"
#include "game/board/PropType.h"
#include "ui/GComponent.h"

namespace RUVU {

struct MainData;

struct BoardViews {
    // Opens "MainView" with the data, then "PropView".
    std::function<void(MainData&)> openViews;
    std::function<void(PropEnum)> playProp;
    std::function<void()> stopProp;
    // The power bar's point, where props fly from.
    std::function<engine::Vector3()> getTargetPos;
    // Moves the power bar into the container; nullptr puts it back into the main view.
    std::function<void(const ui::GComponentPtr&)> setTargetParent;
    std::function<void()> showMask;
    std::function<void()> closeMask;
    // The prop view's component, drawn above the mask.
    std::function<ui::GComponentPtr()> propComponent;
    // Where the next flying coins start.
    std::function<void(engine::Vector2)> refreshAnimationPos;

    // The current run's hooks.
    static BoardViews& instance();
};

}  // namespace RUVU
