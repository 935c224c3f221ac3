#pragma once
// Scripted runs: a JSON list of steps played against a running app, in design coordinates.
//   {"wait": seconds} {"press": [x, y]} {"move": [x, y]} {"release": [x, y]} {"tap": [x, y]}
//   {"key": "Space"} {"text": "1234"} {"screenshot": "file.png"} {"quit": true}
// and, before every other step, {"seed": N} {"now": unix_seconds} (a recorded session opens with them).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/App.h"

namespace app {

struct ScriptStep {
    enum class Kind { Wait, Press, Move, Release, Tap, Key, Text, Screenshot, Quit, Seed, Now };
    Kind kind = Kind::Wait;
    double seconds = 0;
    engine::Vector2 point;
    std::string text;             // key name, typed text or screenshot file
    uint64_t number = 0;          // seed, or the clock's start in Unix seconds
};

// Malformed scripts are refused whole, with the step and what is wrong.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<ScriptStep> ParseScript(const std::string& json);
std::vector<ScriptStep> LoadScript(const std::filesystem::path& file);
// The script's seed and clock start take the place of the options' own.
void ApplyScriptStart(const std::vector<ScriptStep>& steps, engine::AppOptions& options);

// Plays steps a frame at a time, for a loop that owns the frames (a page's animation frames).
class ScriptRun {
public:
    // `readyToShoot`, when given, says whether a screenshot may be taken now (a page's images still
    // decoding would be missing from it).
    ScriptRun(engine::App& app, std::vector<ScriptStep> steps, std::function<bool()> readyToShoot = {});
    // Plays the steps up to and including the next frame; false once the script is over (or the
    // app quits), without running a frame. A screenshot that is not ready holds the script: true,
    // without a frame, and held() says so until it is taken.
    bool Frame();
    bool held() const { return held_; }
    // False when a screenshot could not be written.
    bool ok() const { return ok_; }

private:
    // One frame of a wait; true while that wait goes on.
    bool WaitFrame(const ScriptStep& step);

    engine::App& app_;
    std::vector<ScriptStep> steps_;
    std::function<bool()> readyToShoot_;
    bool held_ = false;
    std::size_t next_ = 0;
    bool ok_ = true;
    bool waiting_ = false;
    int framesLeft_ = 0;
    double waitEnd_ = 0;
};

// Plays the steps, stepping frames for waits; false when a screenshot could not be written.
bool RunScript(engine::App& app, const std::vector<ScriptStep>& steps);

}  // namespace app
