/*
 * Turns a JSON list of steps into ScriptStep values and plays them against a running app.
 * ParseScript checks the whole list before anything is played, and ApplyScriptStart copies the
 * leading seed and clock steps into the options, which has to happen before the app is made.
 * ScriptRun then keeps its place in the list between calls of Frame: input steps are injected at
 * once, while waits and taps step the app. RunScript is the plain loop around it.
 */
#include "app/Script.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Json.h"
#include "engine/JsonNumbers.h"
#include "engine/Keys.h"
#include "engine/Log.h"

namespace app {
namespace {

using Kind = ScriptStep::Kind;
const std::map<std::string, Kind> kKinds = {
    {"wait", Kind::Wait}, {"press", Kind::Press}, {"move", Kind::Move}, {"release", Kind::Release},
    {"tap", Kind::Tap}, {"key", Kind::Key}, {"text", Kind::Text}, {"screenshot", Kind::Screenshot}, {"quit", Kind::Quit},
    {"seed", Kind::Seed}, {"now", Kind::Now},
};

// A day of frames: far beyond any scripted run, and the frame count stays an int.
constexpr int kMaxWaitSeconds = 86400;
// The end of year 9999, as --now allows: milliseconds of it still fit every clock sum.
constexpr uint64_t kMaxNow = 253402300799;

// Steps are counted from 1 in messages: index 0 is reported as "step 1".
[[noreturn]] void Fail(std::size_t index, const std::string& what) {
    throw ScriptError("step " + std::to_string(index + 1) + ": " + what);
}

// Both coordinates are checked to fit a float before the conversion below narrows them.
engine::Vector2 ParsePoint(std::size_t index, const nlohmann::json& v) {
    if (!v.is_array() || v.size() != 2 || !engine::FitsFloat(v[0]) || !engine::FitsFloat(v[1]))
        Fail(index, "expected a point [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

// The object's single key names the action and its value is the argument; an object with two keys
// is refused because it would leave the order of the actions open.
ScriptStep ParseStep(std::size_t index, const nlohmann::json& step) {
    if (!step.is_object() || step.size() != 1) Fail(index, "expected an object with one action");
    const std::string name = step.begin().key();
    const nlohmann::json& value = step.begin().value();
    auto kind = kKinds.find(name);
    if (kind == kKinds.end()) Fail(index, "unknown action \"" + name + "\"");
    ScriptStep s;
    s.kind = kind->second;
    switch (s.kind) {
        case Kind::Wait:
            // Written as a negated range so that a NaN, which fails both comparisons, is refused
            // too. The upper limit gives 86400 * 60 = 5184000 frames, which fits the int in
            // WaitFrame.
            if (!value.is_number() || !(value.get<double>() >= 0 && value.get<double>() <= kMaxWaitSeconds))
                Fail(index, "wait needs a number of seconds from 0 to " + std::to_string(kMaxWaitSeconds));
            s.seconds = value.get<double>();
            break;
        case Kind::Press: case Kind::Move: case Kind::Release: case Kind::Tap:
            s.point = ParsePoint(index, value);
            break;
        case Kind::Key: case Kind::Text: case Kind::Screenshot:
            if (!value.is_string() || value.get<std::string>().empty()) Fail(index, name + " needs a non-empty string");
            s.text = value.get<std::string>();
            if (s.kind == Kind::Key && !engine::IsKeyName(s.text))
                Fail(index, "unknown key \"" + s.text + "\"");
            break;
        case Kind::Quit:
            // Only the JSON literal true passes; false, 1 and "true" are refused.
            if (value != true) Fail(index, "quit must be true");
            break;
        case Kind::Seed: case Kind::Now: {
            const uint64_t most = s.kind == Kind::Now ? kMaxNow : std::numeric_limits<uint64_t>::max();
            // The unsigned test turns away negative numbers and fractions, so the get below cannot
            // wrap or truncate. For a seed the limit is the type's own maximum and the second test
            // never fails.
            if (!value.is_number_unsigned() || value.get<uint64_t>() > most)
                Fail(index, name + " needs a whole number from 0 to " + std::to_string(most));
            s.number = value.get<uint64_t>();
            break;
        }
    }
    return s;
}

void Touch(engine::App& app, engine::InputEventType type, engine::Vector2 p) {
    engine::InputEvent e;
    e.type = type;
    e.position = p;
    app.input().Inject(e);
}

void Key(engine::App& app, engine::InputEventType type, const std::string& key) {
    engine::InputEvent e;
    e.type = type;
    e.key = key;
    app.input().Inject(e);
}

bool IsStart(const ScriptStep& s) { return s.kind == Kind::Seed || s.kind == Kind::Now; }

// As a keyboard types: one text event per character, and only while a text field has the focus
// (a platform sends none otherwise).
void Type(engine::App& app, const std::string& text) {
    if (!app.input().textInputActive()) return;
    for (std::size_t i = 0; i < text.size();) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and stay with its first byte: "aé"
        // is three bytes but gives two events, of one byte and of two.
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        engine::InputEvent e;
        e.type = engine::InputEventType::TextInput;
        e.text = text.substr(i, n);
        app.input().Inject(e);
        i += n;
    }
}

}  // namespace

std::vector<ScriptStep> ParseScript(const std::string& json) {
    nlohmann::json doc;
    try {
        doc = engine::ParseJson(json);
    } catch (const nlohmann::json::parse_error& e) {
        throw ScriptError(std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_array()) throw ScriptError("expected a list of steps");
    std::vector<ScriptStep> steps;
    // Turns true at the first step that is not a seed or a clock start and stays true, so [seed,
    // now, tap] is accepted and [tap, seed] is refused.
    bool playing = false;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        steps.push_back(ParseStep(i, doc[i]));
        // They fix how the run begins, before anything plays.
        if (IsStart(steps.back()) && playing) Fail(i, doc[i].begin().key() + " must come before every other step");
        playing = playing || !IsStart(steps.back());
    }
    return steps;
}

// Stops at the first step that plays, relying on the order ParseScript enforces. If a seed or
// clock start is given twice, the later one wins.
void ApplyScriptStart(const std::vector<ScriptStep>& steps, engine::AppOptions& options) {
    for (const ScriptStep& s : steps) {
        if (!IsStart(s)) return;
        if (s.kind == Kind::Seed) options.seed = s.number;
        else options.nowUnixSeconds = static_cast<int64_t>(s.number);
    }
}

std::vector<ScriptStep> LoadScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str());
}

ScriptRun::ScriptRun(engine::App& app, std::vector<ScriptStep> steps, std::function<bool()> readyToShoot)
    : app_(app), steps_(std::move(steps)), readyToShoot_(std::move(readyToShoot)) {}

// Steps that need no frame run on within one call, so a press and a move before a wait both reach
// the app ahead of the wait's first frame. A quit request, from the script or from the game, ends
// the script before its next step.
bool ScriptRun::Frame() {
    using T = engine::InputEventType;
    held_ = false;
    while (next_ < steps_.size() && !app_.quitRequested()) {
        const ScriptStep& s = steps_[next_];
        switch (s.kind) {
            case Kind::Wait:
                // WaitFrame moves next_ on by itself when the wait is over; returning here keeps
                // the increment below from skipping a step.
                if (WaitFrame(s)) return true;
                break;
            case Kind::Press: Touch(app_, T::TouchBegin, s.point); break;
            case Kind::Move: Touch(app_, T::TouchMove, s.point); break;
            case Kind::Release: Touch(app_, T::TouchEnd, s.point); break;
            case Kind::Tap:
                Touch(app_, T::TouchBegin, s.point);
                // The frame between the two events lets the game see the touch held down before it
                // is released. The return bypasses the shared increment, hence the one made here.
                app_.Step();
                Touch(app_, T::TouchEnd, s.point);
                ++next_;
                return true;
            case Kind::Key:
                Key(app_, T::KeyDown, s.text);
                Key(app_, T::KeyUp, s.text);
                break;
            case Kind::Text: Type(app_, s.text); break;
            case Kind::Screenshot:
                // next_ stays where it is, so the next call asks again for the same screenshot.
                if (readyToShoot_ && !readyToShoot_()) {
                    held_ = true;
                    return true;
                }
                if (!app_.SaveScreenshot(s.text)) {
                    std::fprintf(stderr, "mergeup: cannot write %s\n", s.text.c_str());
                    // A failed write does not stop the script; the flag is never set back, and the
                    // caller learns of it at the end through ok().
                    ok_ = false;
                }
                break;
            case Kind::Quit: app_.RequestQuit(); break;
            case Kind::Seed: case Kind::Now: break;  // taken before the app was made
        }
        ++next_;
    }
    return false;
}

bool ScriptRun::WaitFrame(const ScriptStep& s) {
    // The first call for a wait sets both limits, the later ones only count. 0.5 s gives 30
    // frames, 0.51 s (30.6) rounds up to 31, and 0 s still gives one; the tiny subtraction keeps a
    // rounding error just above a whole number from adding a frame.
    if (!waiting_) {
        waiting_ = true;
        // A virtual clock runs 60 frames a second, at least one so a wait always lets the game run; a
        // real one runs frames only as often as something changes: its waits go by the clock.
        framesLeft_ = std::max(1, static_cast<int>(std::ceil(s.seconds * 60.0 - 1e-9)));
        waitEnd_ = app_.clock().Seconds() + s.seconds;
    }
    app_.Step();
    const bool over = app_.clock().isVirtual() ? --framesLeft_ == 0 : app_.clock().Seconds() >= waitEnd_;
    // A quit request ends the wait early. The result is true either way, because a frame has been
    // run.
    if (!over && !app_.quitRequested()) return true;
    waiting_ = false;
    ++next_;
    return true;
}

// No readiness test is passed, so a screenshot never holds the script and this loop cannot spin
// without running frames.
bool RunScript(engine::App& app, const std::vector<ScriptStep>& steps) {
    ScriptRun run(app, steps);
    while (run.Frame()) {}
    return run.ok();
}

}  // namespace app
