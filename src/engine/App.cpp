#include "engine/App.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/Backend.h"
#include "engine/DefaultAssets.h"
#include "engine/Links.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"

#ifndef MERGEUP_DEFAULT_ASSETS
#define MERGEUP_DEFAULT_ASSETS "assets"
#endif
#ifndef MERGEUP_ASSETS_FROM_BIN
#define MERGEUP_ASSETS_FROM_BIN "../share/mergeup"
#endif

namespace engine {
namespace {
App* g_current = nullptr;
constexpr double kHeadlessStep = 1.0 / 60.0;

std::filesystem::path CheckedAssets(std::filesystem::path dir) {
    if (dir.empty()) dir = DefaultAssetsDir();
    std::error_code ec;
    // With the error_code overload a path that cannot be examined counts as no folder, so the
    // caller gets this message and not a filesystem error.
    if (!std::filesystem::is_directory(dir, ec)) throw std::runtime_error("assets folder not found: " + dir.string());
    return dir;
}
}  // namespace

// Beside the binary first, so an installed or moved tree plays its own assets; a page or a process
// without /proc falls through to the folder the build was made with.
std::filesystem::path DefaultAssetsDir() {
    std::error_code ec;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto beside = binary.parent_path() / MERGEUP_ASSETS_FROM_BIN;
        if (std::filesystem::is_directory(beside, ec)) return beside.lexically_normal();
    }
    return MERGEUP_DEFAULT_ASSETS;
}

std::filesystem::path DefaultDataDir() {
    // An empty variable counts as unset, so the search moves on to HOME and finally to the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "mergeup";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/mergeup";
    return std::filesystem::current_path() / "mergeup-data";
}

App::App(AppOptions options) : options_(std::move(options)) {
    if (g_current) throw std::runtime_error("only one app may run at a time");
    log::SetDebugEnabled(options_.log);
    Resources::SetRoot(CheckedAssets(options_.assetsDir));
    // The default must be filled in before the preferences are opened, since their path is built
    // from it.
    if (options_.dataDir.empty()) options_.dataDir = DefaultDataDir();
    prefs_ = std::make_unique<PlayerPrefs>(options_.dataDir / "prefs.db", options_.scratchData);
    if (options_.seed) Random::Seed(*options_.seed);
    else Random::SeedFromDevice();
    // A fixed start of the wall clock asks for the virtual clock, so a page under test replays exactly.
    const bool virtualClock = options_.headless || options_.nowUnixSeconds;
    clock_ = virtualClock ? MakeVirtualClock(kHeadlessStep, options_.nowUnixSeconds) : MakeRealClock();
    backend_ = options_.headless ? MakeHeadlessBackend(options_) : MakeWindowBackend(options_);
    audio_ = backend_->MakeAudio();
    dispatcher_.SetWake(backend_->Waker());
    web_ = std::make_unique<WebRequests>();
    Time::Reset();
    // The starting point for the first Step, whose delta then covers only the time since
    // construction.
    lastSeconds_ = clock_->Seconds();
    // Set last: if anything above throws, the destructor does not run, and the pointer must stay
    // null for another app to be created.
    g_current = this;
}

App::~App() {
    // Does nothing if Run has already quit; otherwise scenes and quit hooks finish while web,
    // audio and backend still exist.
    Quit();
    // Backend last: audio and renderer resources go before the window.
    web_.reset();
    audio_.reset();
    backend_.reset();
    g_current = nullptr;
}

App& App::Current() {
    if (!g_current) throw std::logic_error("no app is running");
    return *g_current;
}

bool App::HasCurrent() { return g_current != nullptr; }

void App::Step() {
    const auto workStart = std::chrono::steady_clock::now();
    double now = clock_->Seconds();
    // As on a phone, where a paused app gets no frames: neither game time nor real time moves.
    Time::BeginFrame(paused_ ? 0 : now - lastSeconds_);
    lastSeconds_ = now;
    frameRequested_ = false;
    drewThisFrame_ = false;
    backend_->PollEvents(*this);
    dispatcher_.RunPending();
    web_->Poll();
    scenes_.Tick();
    // Hooks may remove themselves or others while running.
    auto hooks = hooks_;
    for (auto& [id, hook] : hooks)
        if (std::any_of(hooks_.begin(), hooks_.end(), [id = id](auto& h) { return h.first == id; })) hook();
    Renderer* window = backend_->renderer();
    if (window && backend_->TakeExposed()) shownTarget_ = nullptr;
    bool drawn = window && DrawChanges(*window);
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - workStart).count(); };
    lastFrameWork_ = elapsed() * 1000;
    if (drawn) backend_->Present();
    // A virtual clock moves one frame step a frame: a window on one runs every frame to keep time.
    if (window) backend_->Wait((clock_->isVirtual() ? kFramePeriod : NextWait()) - elapsed());
    clock_->EndFrame();
}

bool App::DrawChanges(Renderer& target) {
    FrameRecord frame(target);
    Record(frame);
    // A record is skipped only if target, pixel size and content all match and the target is not
    // provisional; a resize alone therefore redraws.
    bool same = &target == shownTarget_ && target.pixelSize() == shownPixels_ && !target.provisional() &&
                frame == shown_;
    if (same) return false;
    composer_.Draw(frame, target);
    // Moved only after drawing, since the composer still reads the frame until then.
    shown_ = std::move(frame);
    shownTarget_ = &target;
    shownPixels_ = target.pixelSize();
    drewThisFrame_ = true;
    return true;
}

double App::NextWait() const {
    // Something that changed this frame is likely to go on changing.
    if (frameRequested_ || drewThisFrame_) return kFramePeriod;
    double untilWake = scenes_.NextWake() - Time::unscaledTime();
    // An overdue wake gives a negative time and is raised to kFramePeriod, while a distant one is
    // cut to kIdleWait.
    return std::clamp(untilWake, kFramePeriod, kIdleWait);
}

void App::Run() {
    while (!quitRequested_) Step();
    Quit();
}

void App::StartOrFail(const std::string& what, const std::function<void()>& start) {
    try {
        // A standard exception becomes a failure message naming what could not start; other thrown
        // types pass through to the caller.
        start();
    } catch (const std::exception& e) {
        Fail(what + " cannot start: " + e.what());
    }
}

void App::Quit() {
    if (quit_) return;
    quit_ = true;
    scenes_.Shutdown();
    for (auto& hook : std::exchange(quitHooks_, {})) hook();
    prefs_->WaitForCommit();
    // A run that could not save ends as a failure, saying what was lost.
    if (auto lost = prefs_->Unsaved(); lost && !failure_) failure_ = std::move(*lost);
}

void App::Pause(bool paused) {
    // Step keeps running while this is set, but passes Time a zero delta.
    paused_ = paused;
    audio_->SetPaused(paused);
    scenes_.BroadcastPause(paused);
}

void App::Focus(bool focused) { scenes_.BroadcastFocus(focused); }

Renderer* App::renderer() { return backend_->renderer(); }

void App::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        log::Warning("not opening " + QuotedUrl(url) + ": only http, https and mailto addresses are opened");
        return;
    }
    openedUrls_.push_back(url);
    std::string error;
    if (!backend_->OpenUrl(url, error)) log::Warning("cannot open " + QuotedUrl(url) + ": " + error);
}

void App::Draw(Renderer& renderer) {
    // Draws without comparing, and leaves shown_ alone, so the window's next comparison is
    // unaffected.
    FrameRecord frame(renderer);
    Record(frame);
    composer_.Draw(frame, renderer);
}

void App::Record(FrameRecord& frame) {
    frame.BeginFrame(Color::Black());
    if (draw_) draw_(frame);
    frame.EndFrame();
}

bool App::SaveScreenshot(const std::filesystem::path& file) {
    // A fresh software renderer at design size makes the picture independent of the window's size
    // and lets it work without a window.
    auto software = MakeSoftwareRenderer(options_.designSize, options_.designSize);
    FrameRecord frame(*software);
    Record(frame);
    frame.Replay(*software);
    return software->SavePNG(file);
}

int App::AddUpdateHook(std::function<void()> hook) {
    hooks_.emplace_back(nextHookId_, std::move(hook));
    // The id returned is the one just stored; ids count upwards, so removing an old id does not
    // hit a newer hook.
    return nextHookId_++;
}

void App::RemoveUpdateHook(int id) {
    std::erase_if(hooks_, [id](auto& h) { return h.first == id; });
}

}  // namespace engine
