#pragma once
// The app: owns the backend (window or headless), the clock, the scenes and every engine service,
// and runs the frame: events, time, dispatcher, web, behaviours and routines, hooks, drawing.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Dispatcher.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Prefs.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Web.h"
#include "engine/render/Composer.h"
#include "engine/render/FrameRecord.h"

namespace engine {

struct AppOptions {
    bool headless = false;
    std::filesystem::path dataDir;        // empty: the per-user data folder
    bool scratchData = false;             // dataDir is deleted after the run: see PlayerPrefs
    std::filesystem::path assetsDir;      // empty: the assets folder the build was made with
    std::optional<uint64_t> seed;
    // The wall clock's start: the clock is then virtual (the command allows it headless only).
    std::optional<int64_t> nowUnixSeconds;
    bool log = false;
    Vector2 designSize{1080, 1920};
    Vector2 windowSize{540, 960};
    std::string windowTitle = "Mergeup";
};

class Backend;

class App {
public:
    // Throws std::runtime_error with one line naming the problem (assets or data folder).
    explicit App(AppOptions options);
    ~App();  // quits if not yet quit
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App& Current();
    static bool HasCurrent();

    // One frame. In a window it is drawn and presented only when it differs from the last one shown;
    // then the loop sleeps on events until the next frame is due: at the frame rate while anything
    // moves, else when a routine is due, at most kIdleWait later.
    void Step();
    static constexpr double kFramePeriod = 1.0 / 60.0;
    // Under the longest frame Time counts in full, so sleeping loses no game time.
    static constexpr double kIdleWait = 0.25;
    // Wall-clock milliseconds the last frame spent before presenting: its update and its drawing,
    // without the wait for the display.
    double lastFrameWork() const { return lastFrameWork_; }
    void Run();                   // frames until quit is requested, then Quit()
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // The game cannot go on (a file it needs is unusable): the run stops after this frame and the
    // command ends with `line` and exit code 1.
    void Fail(std::string line) {
        failure_ = std::move(line);
        quitRequested_ = true;
    }
    const std::optional<std::string>& failure() const { return failure_; }
    // Runs the start of a screen the game cannot be played without: when it throws, the run fails
    // with `what` and the reason instead of going on with half a screen.
    void StartOrFail(const std::string& what, const std::function<void()>& start);
    // OnApplicationQuit, OnDestroy of everything, the last preference commit. Idempotent.
    void Quit();
    // Lifecycle as the system reports it (backends and tests).
    void Pause(bool paused);
    void Focus(bool focused);

    const AppOptions& options() const { return options_; }
    bool headless() const { return options_.headless; }
    // Numbers the apps made in this process, so state kept above the engine for one run of the game
    // (one process on the phone) can tell a restarted app from the one it was made for.
    uint64_t runSerial() const { return runSerial_; }
    SceneManager& scenes() { return scenes_; }
    PlayerPrefs& prefs() { return *prefs_; }
    Dispatcher& dispatcher() { return dispatcher_; }
    Input& input() { return input_; }
    Audio& audio() { return *audio_; }
    WebRequests& web() { return *web_; }
    Clock& clock() { return *clock_; }
    int64_t WallMillis() { return clock_->WallMillis(); }

    // Opens a web page or a mail in the system's browser (a new tab in a page). Only http, https and
    // mailto addresses are opened; a refusal or a failure is one warning line. Every address handed
    // on is recorded, and a headless run only records it.
    void OpenUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // The window's renderer; nullptr headless.
    Renderer* renderer();
    // Draws the current frame in software at design size into a PNG file.
    bool SaveScreenshot(const std::filesystem::path& file);

    // Layers above the engine hook into the frame here (tweens, the UI stage), after routines.
    int AddUpdateHook(std::function<void()> hook);
    void RemoveUpdateHook(int id);
    // Runs once at quit, after every scene object is gone (layers above release what they hold).
    void AddQuitHook(std::function<void()> hook) { quitHooks_.push_back(std::move(hook)); }
    // Draws the frame; called when the window presents and for screenshots.
    void SetDrawHook(std::function<void(Renderer&)> draw) { draw_ = std::move(draw); }
    // One frame's drawing into `renderer` (benchmarks draw into renderers of their own).
    void Draw(Renderer& renderer);
    // Draws the frame into `target` only when it differs from the last one drawn there (or that one
    // was provisional, or the target changed size); true when drawn.
    bool DrawChanges(Renderer& target);
    // Asks for the next frame at the frame rate (a layer above with something in motion).
    void RequestFrame() { frameRequested_ = true; }
    // Seconds the loop may sleep after this frame's start before it runs the next frame.
    double NextWait() const;

private:
    void Record(FrameRecord& frame);

    AppOptions options_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<PlayerPrefs> prefs_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<WebRequests> web_;
    Dispatcher dispatcher_;
    Input input_;
    SceneManager scenes_;
    std::vector<std::pair<int, std::function<void()>>> hooks_;
    int nextHookId_ = 1;
    std::vector<std::function<void()>> quitHooks_;
    std::function<void(Renderer&)> draw_;
    double lastSeconds_ = 0;
    bool quitRequested_ = false;
    bool paused_ = false;
    std::optional<std::string> failure_;
    std::vector<std::string> openedUrls_;
    double lastFrameWork_ = 0;
    bool quit_ = false;
    bool frameRequested_ = false;
    bool drewThisFrame_ = false;
    Composer composer_;
    FrameRecord shown_;            // the last frame drawn into shownTarget_
    const Renderer* shownTarget_ = nullptr;
    Vector2 shownPixels_;
    static inline uint64_t s_lastRunSerial_ = 0;
    const uint64_t runSerial_ = ++s_lastRunSerial_;
};

// The per-user data folder ($XDG_DATA_HOME/mergeup or ~/.local/share/mergeup).
std::filesystem::path DefaultDataDir();

}  // namespace engine
