// The currency icons of the theme game: registered UI trees take the themed items of the configured
// ones, once their package is loaded, and only for the one game with its own icon set.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "icon_theme/DiamondIconConfig.h"
#include "icon_theme/DiamondIconManager.h"
#include "support/TestApp.h"
#include "ui/Gear.h"
#include "ui/UI.h"

namespace {

using Redeem::DiamondIconManager;

// "Coin" (100 × 100) has a themed "Coin_rb" (100 × 50); "Star" has none.
constexpr const char* IconsPackage = R"({"id": "icon0001", "name": "Icons", "items": [
  {"id": "i0", "name": "Coin", "type": "image", "file": "square.svg"},
  {"id": "i1", "name": "Coin_rb", "type": "image", "file": "wide.svg"},
  {"id": "i2", "name": "Star", "type": "image", "file": "square.svg"},
  {"id": "c0", "name": "Wallet", "type": "component", "size": [400, 400],
   "controllers": [{"name": "c1", "pages": ["plain", "coin"]}],
   "children": [
     {"type": "image", "name": "coin", "src": "Coin", "size": [200, 200]},
     {"type": "image", "name": "star", "src": "Star"},
     {"type": "loader", "name": "icon", "size": [80, 80], "url": "ui://Icons/Coin"},
     {"type": "loader", "name": "geared", "size": [80, 80], "url": "ui://Icons/Star",
      "gears": {"icon": {"controller": "c1", "pages": {"coin": "ui://Icons/Coin"}}}}
   ]}
]})";

class IconThemeTest : public ::testing::Test {
protected:
    IconThemeTest() {
        const auto folder = assets.path() / "fairygui/Icons";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "package.json") << IconsPackage;
        const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"/>)";
        char text[128];
        std::snprintf(text, sizeof text, svg, 100, 100);
        std::ofstream(folder / "square.svg") << text;
        std::snprintf(text, sizeof text, svg, 100, 50);
        std::ofstream(folder / "wide.svg") << text;
        testing_support::TestAppOptions options;
        options.assetsDir = assets.path();
        options.dataDir = data.path();
        app = std::make_unique<testing_support::TestApp>(options);
        Redeem::DiamondIconConfig::config() = {"ui://Icons/Coin"};
    }
    static ui::GComponentPtr Wallet() { return std::dynamic_pointer_cast<ui::GComponent>(ui::UIPackage::CreateObject("Icons", "Wallet")); }
    static std::string Url(const char* item) { return ui::UIPackage::GetItemURL("Icons", item); }

    testing_support::TempDir assets{"icon-assets"}, data{"icon-data"};
    std::unique_ptr<testing_support::TestApp> app;
};

TEST_F(IconThemeTest, TheThemeGameGetsThemedImagesLoadersAndGears) {
    DiamondIconManager::SetGameId("RB", false);
    // Registered before its package is loaded, the entry waits for a later registration.
    auto early = std::make_shared<ui::GComponent>();
    EXPECT_EQ(DiamondIconManager::Register(early.get()), early.get());
    ui::UIPackage::AddPackage("Icons");
    ui::GComponentPtr wallet = Wallet();
    EXPECT_EQ(DiamondIconManager::Register(wallet.get()), wallet.get());

    ui::GObject& coin = *wallet->GetChild("coin");
    EXPECT_EQ(coin.resourceURL(), Url("Coin_rb"));
    EXPECT_EQ(coin.size(), (ui::Vector2{200, 100}));  // the width kept, the new aspect
    EXPECT_EQ(wallet->GetChild("star")->resourceURL(), Url("Star"));
    EXPECT_EQ(ui::UIPackage::NormalizeURL(wallet->GetChild("icon")->asLoader()->url()), Url("Coin_rb"));
    ui::GLoader& geared = *wallet->GetChild("geared")->asLoader();
    EXPECT_EQ(ui::UIPackage::NormalizeURL(geared.url()), Url("Star"));
    wallet->GetController("c1")->SetSelectedPage("coin");
    EXPECT_EQ(ui::UIPackage::NormalizeURL(geared.url()), Url("Coin_rb"));
}

// Every other game keeps the default icons, and so does a player with no game yet (FF).
TEST_F(IconThemeTest, OtherGamesKeepTheDefaultIcons) {
    ui::UIPackage::AddPackage("Icons");
    for (const char* game : {"", "FF", "ML"}) {
        SCOPED_TRACE(game);
        if (*game) DiamondIconManager::SetGameId(game, false);
        EXPECT_TRUE(DiamondIconManager::useDefaultIcon());
        ui::GComponentPtr wallet = Wallet();
        DiamondIconManager::Register(wallet.get());
        EXPECT_EQ(wallet->GetChild("coin")->resourceURL(), Url("Coin"));
        EXPECT_EQ(wallet->GetChild("coin")->size(), (ui::Vector2{200, 200}));
        EXPECT_EQ(DiamondIconManager::GetMaterial("Material/Diamond"), "Material/Diamond");
    }
    DiamondIconManager::SetGameId("rb", false);
    EXPECT_EQ(DiamondIconManager::GetMaterial("Material/Diamond"), "Material/Diamond_rb");
}

// A player who chose RB keeps its icons on the next start, before choosing anything again.
TEST_F(IconThemeTest, TheThemeGameIsTheMainPushGameUntilOneIsSet) {
    app->prefs().SetString(DiamondIconManager::SelectMainGameIdKey, "RB");
    EXPECT_EQ(DiamondIconManager::iconGameId(), "rb");
    EXPECT_FALSE(DiamondIconManager::useDefaultIcon());
    DiamondIconManager::SetGameId("LOL", false);
    EXPECT_EQ(DiamondIconManager::iconGameId(), "lol");
}

}  // namespace
