#pragma once
// What differs between a window and a headless run, behind one interface.
#include <functional>
#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/Renderer.h"

namespace engine {

class App;

class Backend {
public:
    virtual ~Backend() = default;
    // Feeds window, lifecycle and input events of the frame to the app.
    virtual void PollEvents(App& app) = 0;
    // The window's renderer; nullptr headless.
    virtual Renderer* renderer() = 0;
    // Shows the drawn frame and waits for the next (vsync in a window, nothing headless).
    virtual void Present() = 0;
    // Sleeps until an event arrives or `seconds` pass (nothing headless, where time is virtual).
    virtual void Wait(double seconds) = 0;
    // What ends a Wait early, callable from any thread at any time, also after the backend has gone
    // (empty headless).
    virtual std::function<void()> Waker() = 0;
    // Whether the window needs the frame drawn again although nothing in it changed (shown again,
    // resized); asking clears it.
    virtual bool TakeExposed() = 0;
    virtual std::unique_ptr<Audio> MakeAudio() = 0;
    // Hands an address to the system's browser (a new tab in a page; nothing headless, where no
    // browser may start); false, with the reason in `error`, when it could not.
    virtual bool OpenUrl(const std::string& url, std::string& error) = 0;
};

// The platform's window: SDL2 on desktop, the page's canvas in a browser.
std::unique_ptr<Backend> MakeWindowBackend(const struct AppOptions& options);
std::unique_ptr<Backend> MakeHeadlessBackend(const struct AppOptions& options);

}  // namespace engine
