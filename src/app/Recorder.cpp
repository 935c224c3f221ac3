#include "app/Recorder.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>
#include <unistd.h>

#include "engine/Keys.h"

namespace app {
namespace {

nlohmann::json Point(engine::Vector2 p) { return nlohmann::json::array({p.x, p.y}); }

// Waits of at most an hour: a script's wait turns seconds back into frames, exactly at that size.
constexpr int64_t kLongestWait = 3600 * 60;

void AddWaits(std::vector<std::string>& steps, int64_t frames) {
    for (; frames > 0; frames -= kLongestWait)
        steps.push_back(nlohmann::json{{"wait", static_cast<double>(std::min(frames, kLongestWait)) / 60.0}}.dump());
}

}  // namespace

void Recorder::FixStart(engine::AppOptions& options) {
    if (!options.seed) options.seed = (uint64_t{std::random_device{}()} << 32) | std::random_device{}();
    if (!options.nowUnixSeconds)
        options.nowUnixSeconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Recorder::Recorder(engine::App& app, const engine::AppOptions& options) : app_(app) {
    Add(nlohmann::json{{"seed", *options.seed}}.dump());
    Add(nlohmann::json{{"now", *options.nowUnixSeconds}}.dump());
    // Events of a frame arrive before its hooks run: they follow the frames counted so far, as a
    // script's steps do between frames.
    hook_ = app.AddUpdateHook([this] { ++frames_; });
    listener_ = app.input().AddListener([this](const engine::InputEvent& event) { Take(event); });
}

Recorder::~Recorder() {
    app_.input().RemoveListener(listener_);
    app_.RemoveUpdateHook(hook_);
}

// A script has one touch and keys that go down and up at once: the mouse's touch and each key
// going down are what the game acts on.
void Recorder::Take(const engine::InputEvent& event) {
    using T = engine::InputEventType;
    const bool mouse = event.touchId == 0;
    switch (event.type) {
        case T::TouchBegin: if (mouse) Add(nlohmann::json{{"press", Point(event.position)}}.dump()); break;
        case T::TouchMove: if (mouse) Add(nlohmann::json{{"move", Point(event.position)}}.dump()); break;
        case T::TouchEnd: if (mouse) Add(nlohmann::json{{"release", Point(event.position)}}.dump()); break;
        case T::KeyDown: if (engine::IsKeyName(event.key)) Add(nlohmann::json{{"key", event.key}}.dump()); break;
        case T::TextInput: if (!event.text.empty()) Add(nlohmann::json{{"text", event.text}}.dump()); break;
        case T::KeyUp: break;
    }
}

void Recorder::Add(const std::string& step) {
    AddWaits(steps_, frames_ - writtenTo_);
    writtenTo_ = frames_;
    steps_.push_back(step);
}

bool Recorder::Write(const std::filesystem::path& file) const {
    std::vector<std::string> steps = steps_;
    AddWaits(steps, frames_ - writtenTo_);
    const std::filesystem::path temporary = file.string() + ".part" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << "[\n";
        for (std::size_t i = 0; i < steps.size(); ++i) out << steps[i] << (i + 1 < steps.size() ? ",\n" : "\n");
        out << "]\n";
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec, ignored;
    std::filesystem::rename(temporary, file, ec);
    if (ec) std::filesystem::remove(temporary, ignored);
    return !ec;
}

}  // namespace app
