/*
 * Lets the engine run without a display by offering no renderer, no events of its own and a Wait
 * that returns at once.
 */
#include "engine/App.h"
#include "engine/Backend.h"
#include "engine/Device.h"

namespace engine {
namespace {

// No window, no sound: input comes from scripts and tests through App::input().
class HeadlessBackend final : public Backend {
public:
    // With no window to measure, the design size serves as the device's screen size.
    explicit HeadlessBackend(const AppOptions& options) { Device::SetScreenSize(options.designSize); }
    void PollEvents(App&) override {}
    Renderer* renderer() override { return nullptr; }
    void Present() override {}
    void Wait(double) override {}
    std::function<void()> Waker() override { return {}; }
    bool TakeExposed() override { return false; }
    std::unique_ptr<Audio> MakeAudio() override { return MakeSilentAudio(); }
    // Reports success without opening anything and leaves the second argument untouched.
    bool OpenUrl(const std::string&, std::string&) override { return true; }
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(const AppOptions& options) {
    return std::make_unique<HeadlessBackend>(options);
}

}  // namespace engine
