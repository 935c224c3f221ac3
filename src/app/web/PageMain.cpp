// The game on a web page. The page's address carries what the command line carries on desktop:
// ?script= (a script's address, or the steps' JSON itself), ?now= (the wall clock's start: the
// clock is then virtual, 1/60 s a frame, as headless), ?seed=, ?log=1 and ?host= (host settings).
// The browser's animation frames drive the frames; with a virtual clock a script's frames run as
// fast as the page allows, drawn once per animation frame.
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Boot.h"
#include "app/Scenes.h"
#include "app/Script.h"
#include "engine/App.h"
#include "engine/DefaultAssets.h"
#include "sdk/bridge/HostSettings.h"

extern "C" {
void mergeup_page_frame(double work);
void mergeup_page_script_done(int ok);
int mergeup_page_images_decoded();  // 1 when every image is decoded (starts those not started)
void mergeup_page_fail(const char* line);
char* mergeup_page_param(const char* name);  // malloc'd, or null when the address lacks it
}

namespace {

constexpr const char* kScript = "/page/script.json";
constexpr const char* kHostSettings = "/page/host-settings.json";
// Milliseconds of virtual frames per animation frame: a script's minutes pass in seconds while the
// page still shows every animation frame's last one.
constexpr double kFastForwardBudget = 12;

std::unique_ptr<engine::App> g_game;
std::unique_ptr<app::ScriptRun> g_script;

std::optional<std::string> Param(const char* name) {
    char* value = mergeup_page_param(name);
    if (!value) return std::nullopt;
    std::string text = value;
    std::free(value);
    return text;
}

// A whole number, else the line that says what is wrong.
template <class T>
T Number(const char* name, const std::string& text) {
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || value < 0) throw std::invalid_argument(std::string(name) + " must be a whole number: " + text);
    return static_cast<T>(value);
}

engine::AppOptions Options() {
    engine::AppOptions o;
    o.dataDir = "/data";
    o.assetsDir = "/assets";
    if (auto seed = Param("seed")) o.seed = Number<uint64_t>("seed", *seed);
    if (auto now = Param("now")) o.nowUnixSeconds = Number<int64_t>("now", *now);
    o.log = Param("log") == "1";
    return o;
}

void Fail(const std::string& line) {
    mergeup_page_fail(("mergeup: " + line).c_str());
    emscripten_cancel_main_loop();
}

void Stop() {
    g_game->Quit();
    std::optional<std::string> failure = g_game->failure();
    g_script.reset();
    g_game.reset();
    if (failure) Fail(*failure);
    else emscripten_cancel_main_loop();
}

// One animation frame: the script's frames (several while the clock is virtual), else one of play.
void Frame() {
    try {
        const auto start = std::chrono::steady_clock::now();
        auto spent = [&] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(); };
        if (g_script) {
            bool more = true;
            // A screenshot waits for the images to be decoded, so it shows what the desktop's does.
            do more = g_script->Frame();
            while (more && !g_script->held() && g_game->clock().isVirtual() && spent() < kFastForwardBudget);
            if (!more) {
                mergeup_page_script_done(g_script->ok());
                g_script.reset();
            }
        } else {
            g_game->Step();
        }
        mergeup_page_frame(g_game->lastFrameWork());
        if (g_game->quitRequested()) Stop();
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

}  // namespace

// The screen at design size into a PNG file, as a script's screenshot step draws it (for the page's
// test harness between frames).
extern "C" EMSCRIPTEN_KEEPALIVE int mergeup_screenshot(const char* file) {
    return g_game && g_game->SaveScreenshot(file) ? 1 : 0;
}

int main() {
    try {
        engine::AppOptions options = Options();
        std::error_code ec;
        // A player's game unless the address names other settings (?host=).
        Quarn::InstallHostSettings(Quarn::LoadHostSettings(std::filesystem::exists(kHostSettings, ec)
                                                               ? std::filesystem::path(kHostSettings)
                                                               : engine::DefaultAssetsDir() / "host-settings/player.json"));
        std::vector<app::ScriptStep> steps;
        const bool scripted = std::filesystem::exists(kScript, ec);
        if (scripted) steps = app::LoadScript(kScript);
        app::ApplyScriptStart(steps, options);
        g_game = std::make_unique<engine::App>(options);
        app::Boot(*g_game);
        g_game->scenes().LoadScene(app::StartScene());
        if (scripted)
            g_script = std::make_unique<app::ScriptRun>(*g_game, std::move(steps),
                                                        [] { return mergeup_page_images_decoded() != 0; });
    } catch (const app::ScriptError& e) {
        mergeup_page_fail((std::string("mergeup: script: ") + e.what()).c_str());
        return 2;
    } catch (const std::exception& e) {
        mergeup_page_fail((std::string("mergeup: ") + e.what()).c_str());
        return 1;
    }
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
