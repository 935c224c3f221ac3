/*
 * Runs the game in an SDL window: opens the window and its renderer, turns SDL events into input,
 * focus, pause and quit calls on the app, and shows finished frames. Mouse and finger positions
 * share one path, through WindowToDesign into design coordinates and then through Touch into the
 * app's input. Resizing, restoring or uncovering the window raises exposed_, which TakeExposed
 * hands over once. Wait sleeps until an event arrives, and the function from Waker can supply one
 * from another thread.
 */
#include <SDL.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/App.h"
#include "engine/Backend.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {
namespace {

// Integer division makes this 16666 microseconds; it matters only when Present has no vsync to
// wait on.
constexpr Uint64 kFrameMicros = 1000000 / 60;

class SdlBackend final : public Backend {
public:
    explicit SdlBackend(const AppOptions& options) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        RefuseNoDisplay();
        window_ = OpenGameWindow(options);
        // Hardware with vsync is tried first; software drawing is the fallback, so only a failure
        // of both stops the start.
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!sdl_) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl_, &info);
        // Read back from the renderer, since the software fallback was not asked for vsync and
        // Present must then pace itself.
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        renderer_ = MakeSdlRenderer(sdl_, options.designSize, OutputSize());
        Device::SetScreenSize(OutputSize());
        // SDL turns text input on with the video subsystem on desktops; from here on SyncTextInput
        // decides.
        SDL_StopTextInput();
        lastPresent_ = Now();
    }

    // Without a display SDL falls back to drawing into memory: a window run would go on forever with
    // no window. A driver asked for by name (SDL_VIDEODRIVER) is the asker's choice.
    static void RefuseNoDisplay() {
        const char* chosen = SDL_GetCurrentVideoDriver();
        const std::string driver = chosen ? chosen : "";
        if ((driver != "offscreen" && driver != "dummy") || SDL_getenv("SDL_VIDEODRIVER")) return;
        // The destructor does not run for an object whose constructor throws, so the subsystems
        // are released here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                                 "--headless plays without one");
    }

    ~SdlBackend() override {
        // The order matters: renderer_ destroys its textures through sdl_, and sdl_ draws into
        // window_, so each goes before what it depends on.
        renderer_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    void PollEvents(App& app) override {
        // Done before the events are read, so typing in this poll already follows what the app
        // last asked for.
        SyncTextInput(app.input());
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(app, e);
    }

    Renderer* renderer() override { return renderer_.get(); }

    void Present() override {
        SDL_RenderPresent(sdl_);
        // Without vsync (some virtual displays) keep to 60 frames a second ourselves.
        if (!vsync_) {
            // A frame that took 10000 microseconds leaves 6666, so the delay is 6 ms; the fraction
            // is dropped.
            Uint64 elapsed = Now() - lastPresent_;
            if (elapsed < kFrameMicros) SDL_Delay(static_cast<Uint32>((kFrameMicros - elapsed) / 1000));
        }
        // Taken after the delay, so the next frame's time counts from here and not from before the
        // sleep.
        lastPresent_ = Now();
    }

    void Wait(double seconds) override {
        // Cut to whole milliseconds: 0.25 s waits 250 ms, while anything under 1 ms returns at
        // once.
        int ms = static_cast<int>(seconds * 1000);
        if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);  // leaves the event queued for PollEvents
    }

    // Pushing is thread-safe and fails harmlessly once the event queue is shut down.
    std::function<void()> Waker() override {
        // Captures nothing, so it may outlive the backend. Handle ignores the event; its whole use
        // is to end the wait in Wait.
        return [] {
            SDL_Event e{};
            e.type = SDL_USEREVENT;
            SDL_PushEvent(&e);
        };
    }

    bool TakeExposed() override { return std::exchange(exposed_, false); }

    std::unique_ptr<Audio> MakeAudio() override { return MakeSdlAudio(); }

    bool OpenUrl(const std::string& url, std::string& error) override {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        error = SDL_GetError();
        return false;
    }

private:
    static Uint64 Now() { return SDL_GetPerformanceCounter() * 1000000 / SDL_GetPerformanceFrequency(); }

    Vector2 OutputSize() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    // Window coordinates to design coordinates (the output may have more pixels than the window).
    Vector2 WindowToDesign(float x, float y) const {
        // With a window 400 wide and an output of 800 pixels, sx is 2 and x = 100 becomes pixel
        // 200, from which the renderer then takes off the bars. A window size of zero gives a
        // factor of 1 instead of a division by zero.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        Vector2 out = OutputSize();
        float sx = ww > 0 ? out.x / static_cast<float>(ww) : 1, sy = wh > 0 ? out.y / static_cast<float>(wh) : 1;
        return renderer_->PixelToDesign({x * sx, y * sy});
    }

    void SyncTextInput(const Input& input) {
        bool active = SDL_IsTextInputActive() == SDL_TRUE;
        if (input.textInputActive() && !active) SDL_StartTextInput();
        if (!input.textInputActive() && active) SDL_StopTextInput();
    }

    void Touch(App& app, InputEventType type, int id, Vector2 design) {
        InputEvent event;
        event.type = type;
        event.touchId = id;
        event.position = design;
        app.input().Inject(event);
    }

    // Gives each SDL finger a small number, kept while it is down. Numbers are not reused: a
    // finger that lifts and lands again goes from 1 to 2.
    int FingerId(SDL_FingerID finger) {
        auto it = fingers_.find(finger);
        if (it != fingers_.end()) return it->second;
        return fingers_[finger] = nextFinger_++;
    }

    void Handle(App& app, const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: app.RequestQuit(); break;
            case SDL_APP_WILLENTERBACKGROUND: SetPaused(app, true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetPaused(app, false); break;
            case SDL_WINDOWEVENT: HandleWindow(app, e.window); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events too; the synthesised mouse would double them.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                Touch(app, e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::TouchBegin : InputEventType::TouchEnd, 0,
                      WindowToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                // Movement counts only with the left button held, so plain hovering sends no
                // TouchMove.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
                Touch(app, InputEventType::TouchMove, 0,
                      WindowToDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: HandleFinger(app, e.tfinger); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key reaches the game as one KeyDown, and holding the fullscreen key does
                // not flip the window back and forth.
                if (e.key.repeat) break;
                // The window's own key, not the game's: a phone has no such key to play with.
                if (IsFullscreenKey(e.key.keysym)) {
                    // Acts on the press alone; acting on the release as well would undo the switch
                    // at once.
                    if (e.type == SDL_KEYDOWN) ToggleFullscreen(window_);
                    break;
                }
                InputEvent event;
                event.type = e.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
                event.key = SDL_GetKeyName(e.key.keysym.sym);
                app.input().Inject(event);
                break;
            }
            case SDL_TEXTINPUT: {
                InputEvent event;
                event.type = InputEventType::TextInput;
                event.text = e.text.text;
                app.input().Inject(event);
                break;
            }
            default: break;
        }
    }

    void HandleFinger(App& app, const SDL_TouchFingerEvent& f) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        // SDL gives finger positions as fractions of the window: 0.5 in a window 400 wide is 200,
        // the unit WindowToDesign takes.
        Vector2 design = WindowToDesign(f.x * static_cast<float>(ww), f.y * static_cast<float>(wh));
        int id = FingerId(f.fingerId);
        InputEventType type = f.type == SDL_FINGERDOWN ? InputEventType::TouchBegin
                            : f.type == SDL_FINGERUP   ? InputEventType::TouchEnd
                                                       : InputEventType::TouchMove;
        Touch(app, type, id, design);
        // Forgotten only after the TouchEnd has gone out under the same number as its TouchBegin.
        if (type == InputEventType::TouchEnd) fingers_.erase(f.fingerId);
    }

    void HandleWindow(App& app, const SDL_WindowEvent& w) {
        switch (w.event) {
            // SDL sends this for resizes by the user and by the program alike, so ToggleFullscreen
            // needs no resize code of its own.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                renderer_->SetPixelSize(OutputSize());
                Device::SetScreenSize(OutputSize());
                exposed_ = true;
                break;
            case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
            case SDL_WINDOWEVENT_MINIMIZED: SetPaused(app, true); break;
            case SDL_WINDOWEVENT_RESTORED:
                SetPaused(app, false);
                exposed_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: app.Focus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: app.Focus(false); break;
            default: break;
        }
    }

    // Minimise and background both pause; each change is reported once.
    void SetPaused(App& app, bool paused) {
        // One flag, not a count: after a minimise and a move to the background, the first event
        // that brings the game back resumes it.
        if (paused == paused_) return;
        paused_ = paused;
        app.Pause(paused);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool vsync_ = false;
    bool paused_ = false;
    // Starts true, so the first TakeExposed reports a window that still needs drawing.
    bool exposed_ = true;
    Uint64 lastPresent_ = 0;
    std::map<SDL_FingerID, int> fingers_;
    // Starts at 1 because the mouse uses touch id 0.
    int nextFinger_ = 1;
};

}  // namespace

std::unique_ptr<Backend> MakeWindowBackend(const AppOptions& options) { return std::make_unique<SdlBackend>(options); }

}  // namespace engine
