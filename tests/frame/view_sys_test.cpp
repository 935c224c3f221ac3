/*
 * Checks how ViewSys opens, refreshes and closes views, and how GameSys creates and holds the
 * game, with both placing their components under the UI root. The fixture writes the UI packages
 * first, and a view is then opened and looked up by name. MainView logs its callbacks to g_calls
 * so their order can be compared; the other classes keep their results in fields or need none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameTest.h"
#include "UiPackages.h"
#include "frame/sys_manager/GameSys.h"
#include "frame/sys_manager/SysManager.h"
#include "frame/view_sys/ViewSys.h"

namespace {

using namespace KXBASE;

struct Score : IData {
    explicit Score(int v) : value(v) {}
    int value;
};

std::vector<std::string> g_calls;

class MainView : public IFView {
public:
    void _Init() override { g_calls.push_back("init"); }
    // The cast is unchecked, so data has to be a Score or null.
    void _RefreshData(IData* data) override {
        g_calls.push_back("refresh:" + (data ? std::to_string(static_cast<Score*>(data)->value) : std::string("null")));
    }
    void _Show() override { g_calls.push_back("show"); }
};
class PropView : public IFView {};

struct ViewSysTest : frame_test::FrameTest {
    void SetUp() override {
        FrameTest::SetUp();
        g_calls.clear();
        packages.Write("MainView", {"MainView"});
        packages.Write("PropView", {"PropView"});
        packages.Write("Game", {"Game"});
    }
    frame_test::UiPackages packages;
    ViewSys views;
};

TEST_F(ViewSysTest, ANewViewIsBuiltFullScreenInitialisedAndRefreshedButNotShown) {
    Score one(1);
    views.OpenView<MainView>("MainView", &one);
    // A first open logs no show; _Show runs when a view that is already open is opened again.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"init", "refresh:1"}));
    auto& view = views.GetView<MainView>("MainView");
    ASSERT_NE(view.FairyComponent, nullptr);
    EXPECT_EQ(view.FairyComponent->parent(), &packages.root());
    EXPECT_EQ(view.FairyComponent->size(), packages.root().size());
    // Resizing after the open shows that the view follows the root and did not just copy its size
    // once.
    packages.root().SetSize(1080, 2340);
    EXPECT_EQ(view.FairyComponent->height(), 2340);
}

TEST_F(ViewSysTest, OpeningAnOpenViewShowsAndRefreshesTheSameComponent) {
    Score one(1), two(2);
    views.OpenView<MainView>("MainView", &one);
    auto component = views.GetView<MainView>("MainView").FairyComponent;
    views.OpenView<MainView>("MainView", &two);
    // RefreshView adds no show to the log and hands null on to _RefreshData as it is.
    views.RefreshView("MainView", nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"init", "refresh:1", "show", "refresh:2", "refresh:null"}));
    EXPECT_EQ(views.GetView<MainView>("MainView").FairyComponent, component);
    EXPECT_EQ(packages.root().numChildren(), 1);
}

TEST_F(ViewSysTest, AClosedViewStaysHiddenAndReopensAsANewView) {
    views.OpenView<PropView>("PropView");
    auto old = views.GetView<PropView>("PropView").FairyComponent;
    views.CloseView("PropView");
    EXPECT_FALSE(old->visible());
    EXPECT_EQ(old->parent(), &packages.root());
    EXPECT_THROW(views.GetView<PropView>("PropView"), std::logic_error);

    views.OpenView<PropView>("PropView");
    auto fresh = views.GetView<PropView>("PropView").FairyComponent;
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(fresh->visible());
    // The hidden component of the closed view is still a child, next to the fresh one.
    EXPECT_EQ(packages.root().numChildren(), 2);
}

TEST_F(ViewSysTest, NamesThatAreNotOpenAreLeftAlone) {
    views.RefreshView("MainView", nullptr);
    views.CloseView("MainView");
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(packages.root().numChildren(), 0);
    views.OpenView<PropView>("PropView");
    // A name open under another class gives bad_cast, while a name that is not open gives
    // logic_error.
    EXPECT_THROW(views.GetView<MainView>("PropView"), std::bad_cast);
}

// Closes itself from its own refresh, then goes on using its members.
class ClosingView : public IFView {
public:
    void _RefreshData(IData* data) override {
        // Opening without data must leave the view open, so the close waits for a refresh that
        // carries a Score.
        if (!data) return;
        s_views->CloseView("MainView");
        closed = true;
    }
    // Static because OpenView creates the view from its class alone, with no argument to pass a
    // ViewSys through.
    static inline ViewSys* s_views = nullptr;
    bool closed = false;
};

TEST_F(ViewSysTest, AViewMayCloseItselfFromItsOwnRefresh) {
    ClosingView::s_views = &views;
    views.OpenView<ClosingView>("MainView");
    auto& view = views.GetView<ClosingView>("MainView");
    Score one(1);
    views.RefreshView("MainView", &one);
    // The reference is read after the refresh has returned, and closed was written after
    // CloseView, so closing must not destroy the view at once.
    EXPECT_TRUE(view.closed);
    EXPECT_THROW(views.GetView<ClosingView>("MainView"), std::logic_error);
}

struct Board : IGame {
    void _InitGame() override {
        // Managers find the game from its own initialisation.
        foundSelf = SysManager::GetSys<GameSys>(SysEnum::GameSys)->GetGame<Board>() == this;
        ++inits;
    }
    void _StartGame() override { ++starts; }
    bool foundSelf = false;
    int inits = 0, starts = 0;
};

TEST_F(ViewSysTest, TheGameIsHeldBeforeItInitialisesAndCreatedOnce) {
    SysManager::LoadSys<GameSys>(SysEnum::GameSys);
    auto game = SysManager::GetSys<GameSys>(SysEnum::GameSys);
    // Without a game the answer is null; unlike GetSys, GetGame does not make an object up.
    EXPECT_EQ(game->GetGame<Board>(), nullptr);
    Board* board = game->CreatGame<Board>();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->foundSelf);
    EXPECT_EQ(board->starts, 1);
    ASSERT_NE(game->GameRoot, nullptr);
    EXPECT_EQ(game->GameRoot->parent(), &packages.root());
    EXPECT_EQ(game->GameRoot->size(), packages.root().size());
    EXPECT_EQ(game->CreatGame<Board>(), board);
    // One object, two initialisations: the second CreatGame returned the existing board but ran
    // _InitGame again, so an _InitGame has to bear being repeated.
    EXPECT_EQ(board->inits, 2);
    // The lookup also accepts a base class of the game.
    EXPECT_EQ(game->GetGame<IGame>(), board);
}

}  // namespace
