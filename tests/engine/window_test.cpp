// The desktop window itself, on SDL's offscreen video driver (a screen of 1024 x 768 in memory):
// its first size and smallest size, and the keys that belong to the window rather than the game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "support/TestApp.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

class Window : public ::testing::Test {
protected:
    Window() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::log::SetSink([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
        engine::AppOptions options;
        options.dataDir = data.path();
        options.assetsDir = testing_support::SourceDir() / "assets";
        app = std::make_unique<engine::App>(options);
        app->input().AddListener([this](const engine::InputEvent& e) {
            if (e.type == engine::InputEventType::KeyDown) keys.push_back(e.key);
        });
    }
    ~Window() override {
        app.reset();
        engine::log::SetSink({});
    }

    static SDL_Window* TheWindow() {
        for (Uint32 id = 1; id < 16; ++id)
            if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
        return nullptr;
    }
    void Press(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.windowID = SDL_GetWindowID(TheWindow());
            e.key.keysym.sym = key;
            e.key.keysym.mod = mod;
            SDL_PushEvent(&e);
        }
        // SDL leaves events pushed behind the marker its last wait put in the queue to the poll after.
        app->Step();
        app->Step();
    }
    static bool Fullscreen() {
        return (SDL_GetWindowFlags(TheWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    }

#if defined(__SANITIZE_ADDRESS__)
    // The window system's libraries keep what they allocate for the process's life, and the GL
    // drivers are unloaded before the leak check could name them; the headless tests check ours.
    __lsan::ScopedDisabler systemAllocations;
#endif
    testing_support::TempDir data{"window"};
    std::vector<std::string> lines, keys;
    std::unique_ptr<engine::App> app;
};

// 540 x 960 is taller than the screen: the window takes the screen's height with the game's shape.
TEST_F(Window, TheFirstWindowFitsTheScreenAndKeepsASmallestSize) {
    SDL_Window* window = TheWindow();
    ASSERT_NE(window, nullptr);
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 432);
    EXPECT_EQ(h, 768);
    EXPECT_EQ(x, (1024 - 432) / 2);
    EXPECT_EQ(y, 0);
    SDL_GetWindowMinimumSize(window, &w, &h);
    EXPECT_EQ(w, 270);
    EXPECT_EQ(h, 480);
    EXPECT_TRUE(lines.empty()) << "the icon was drawn without a word: " << lines.front();
}

TEST_F(Window, F11AndAltEnterSwitchTheWholeScreenAndEscapeStaysTheGames) {
    ASSERT_FALSE(Fullscreen());
    Press(SDLK_F11);
    EXPECT_TRUE(Fullscreen());
    Press(SDLK_F11);
    EXPECT_FALSE(Fullscreen());
    Press(SDLK_RETURN, KMOD_LALT);
    EXPECT_TRUE(Fullscreen());
    Press(SDLK_RETURN, KMOD_RALT);
    EXPECT_FALSE(Fullscreen());
    Press(SDLK_RETURN);
    Press(SDLK_ESCAPE);
    EXPECT_FALSE(Fullscreen());
    EXPECT_EQ(keys, (std::vector<std::string>{"Return", "Escape"})) << "the window's keys never reach the game";
}

}  // namespace
