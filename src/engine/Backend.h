#pragma once
// What differs between a window and a headless run, behind one interface.
#include <memory>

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
    virtual std::unique_ptr<Audio> MakeAudio() = 0;
};

std::unique_ptr<Backend> MakeSdlBackend(const struct AppOptions& options);
std::unique_ptr<Backend> MakeHeadlessBackend(const struct AppOptions& options);

}  // namespace engine
