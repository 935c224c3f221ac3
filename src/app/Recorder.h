#pragma once
// The session being played, written as a script that `mergeup --headless --script` replays frame for
// frame: the seed and the clock's start, then every touch of the mouse, key press and typed text, each
// after a wait of the frames since the step before. A player's bug report becomes a test.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/App.h"

namespace app {

class Recorder {
public:
    // Before the app is made: fixes the seed and the clock's start (so a window runs on the virtual
    // clock, one frame step at a time, as a headless replay does) where the options leave them open.
    static void FixStart(engine::AppOptions& options);

    Recorder(engine::App& app, const engine::AppOptions& options);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The steps so far and a wait for the frames run since the last; written whole (a temporary
    // file renamed into place) or not at all. False when it could not be written.
    bool Write(const std::filesystem::path& file) const;

private:
    void Take(const engine::InputEvent& event);
    void Add(const std::string& step);

    engine::App& app_;
    std::vector<std::string> steps_;  // each step's JSON text
    int listener_ = 0;
    int hook_ = 0;
    int64_t frames_ = 0;       // frames run so far
    int64_t writtenTo_ = 0;    // frames the steps' waits cover
};

}  // namespace app
