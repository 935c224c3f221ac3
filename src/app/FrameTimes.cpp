#include "app/FrameTimes.h"

#include <fstream>

namespace app {

// The hook runs once a frame; the work it reads is the frame before's, as is the period it closes.
void FrameTimes::Install(engine::App& app) {
    app.AddUpdateHook([this, &app] {
        const auto now = std::chrono::steady_clock::now();
        if (started_) frames_.push_back({std::chrono::duration<double, std::milli>(now - last_).count(), app.lastFrameWork()});
        last_ = now;
        started_ = true;
    });
}

bool FrameTimes::Write(const std::filesystem::path& file) const {
    std::ofstream out(file);
    for (const Frame& frame : frames_) out << frame.period << ' ' << frame.work << '\n';
    return static_cast<bool>(out);
}

}  // namespace app
