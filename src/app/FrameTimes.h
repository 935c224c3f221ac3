#pragma once
// Records each frame's wall-clock time, for measuring a run: the time from one frame to the next
// (waits for the display included) and the time the frame worked before presenting.
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/App.h"

namespace app {

class FrameTimes {
public:
    void Install(engine::App& app);
    // One line per frame: the frame's period and its work, in milliseconds; false when the file
    // cannot be written.
    bool Write(const std::filesystem::path& file) const;

private:
    struct Frame { double period, work; };
    std::vector<Frame> frames_;
    std::chrono::steady_clock::time_point last_;
    bool started_ = false;
};

}  // namespace app
