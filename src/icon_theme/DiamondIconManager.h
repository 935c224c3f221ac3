#pragma once
// The main target game of the player ("main push"), which picks the preset games and the icon
// theme of the currency icons.
#include <functional>
#include <string>

#include "ui/GObject.h"

namespace Redeem {

class DiamondIconManager {
public:
    // What the main game's choice needs of the redeem presenter, which sits above and hands them in
    // when it starts: whether the welcome gift was taken, and who to tell of a new choice.
    struct Redeem {
        std::function<bool()> guideRewardTaken;
        std::function<void()> gameChanged;
    };
    static void Connect(Redeem redeem);

    static constexpr const char* SelectMainGameIdKey = "SelectMainGameId";
    static constexpr const char* MainPushGameIdKey = "MainPushGameId";

    // The player's choice, else this run's, else the stored push game, else "FF".
    static std::string mainPushGameId();
    static bool isMainPushGameRoblox() { return mainPushGameId() == "RB"; }
    static bool isMainPushGameFreeFire() { return mainPushGameId() == "FF"; }
    static bool isMainPushGameMobileLegends() { return mainPushGameId() == "ML"; }
    static bool isMainPushGameLOL() { return mainPushGameId() == "LOL"; }
    static bool isMainPushGamePM() { return mainPushGameId() == "PM"; }
    static bool isMainPushGameBS() { return mainPushGameId() == "BS"; }
    static bool isMainPushGameLM() { return mainPushGameId() == "LM"; }
    static bool isMainPushGameCC() { return mainPushGameId() == "CC"; }
    static bool isMainPushGameCD() { return mainPushGameId() == "CD"; }

    // Makes `value` the icon theme's game; with `isSelect` also the player's main game.
    static void SetGameId(const std::string& value, bool isSelect);
    // The icon theme's game, lower case: the one last set, else the main push game.
    static std::string iconGameId();
    // Whether the icons are the default set (every game but "rb" uses it).
    static bool useDefaultIcon();
    // Gives `obj` and its children the theme's currency icons (DiamondIconConfig) and returns it.
    static ui::GObject* Register(ui::GObject* obj);
    // The material to draw with: `name`, or its themed version "<name>_<game id>".
    static std::string GetMaterial(const std::string& name);
};

}  // namespace Redeem
