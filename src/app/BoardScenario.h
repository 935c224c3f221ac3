#pragma once
// The scriptable board: the real board game in a headless app on the virtual clock, played by real
// touches on the shooter's input area. `mergeup board` and the scenario tests both play through it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/App.h"

namespace RUVU {
class GameMgr;
class BoardMgr;
}  // namespace RUVU

namespace app {

// Cell values by [row][column], row 0 on top, 0 = empty.
using BoardValues = std::array<std::array<int64_t, 5>, 7>;

struct BoardShot {
    int column = 0;
    std::optional<int64_t> next;   // the value that waits after this shot
};

struct BoardScenario {
    BoardValues board{};
    int64_t waiting = 2;
    int gamepower = 0;
    std::vector<BoardShot> shots;
};

// A scenario of the wrong shape or with a wrong value; `what()` names the field first.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ScenarioError. Without `shots`, the scenario has none of its own (they may follow it, one a
// line).
BoardScenario ParseScenario(const std::string& text);
// One shot as a line of its own, the scenario's shot number `index` (named so in a refusal); throws
// ScenarioError.
BoardShot ParseShot(const std::string& text, std::size_t index);

struct ShotResult {
    int shot = 0;
    int column = 0;
    bool accepted = false;
    BoardValues board{};
    int combo = 0;
    std::vector<int64_t> maxBlockList;
    bool gameOver = false;
    int64_t waiting = 0;
    int gamepower = 0;
};

nlohmann::ordered_json ToJson(const ShotResult& result);

struct BoardSessionOptions {
    std::filesystem::path dataDir;     // empty: a fresh folder, removed when the session ends
    std::filesystem::path assetsDir;   // empty: the assets the build was made with
    std::optional<uint64_t> seed;
    bool money = false;                // the money features (awards 2 to 4)
    bool log = false;
};

// One run of the game on a board: the main scene's behaviour boots the frame and the game manager.
class BoardSession {
public:
    explicit BoardSession(BoardSessionOptions options);
    ~BoardSession();
    BoardSession(const BoardSession&) = delete;
    BoardSession& operator=(const BoardSession&) = delete;

    engine::App& app() { return *app_; }
    RUVU::GameMgr& game();
    RUVU::BoardMgr& board();

    // Puts the values on the board as a saved board is loaded (no merge pass), then the waiting
    // block and the power bar.
    void Load(const BoardValues& values, int64_t waiting, int gamepower);
    // A press and a release over the column; returns once the shot's chain and any prop it released
    // have ended.
    ShotResult Shoot(int column, std::optional<int64_t> next = std::nullopt);
    // Steps frames until the board is neither resolving a chain nor playing a prop; false when it
    // still is after a minute of game time.
    bool Settle();
    void Touch(engine::Vector2 point);
    BoardValues Values();
    // Quits, as the player closing the game, and starts again on the same data.
    void Restart();

private:
    void Start();
    void Stop();

    BoardSessionOptions options_;
    std::filesystem::path ownData_;
    std::unique_ptr<engine::App> app_;
    int shots_ = 0;
};

using LineSink = std::function<void(const nlohmann::ordered_json&)>;

// A scenario played a shot at a time: its board loaded, then each shot as it comes. `line` receives
// each output line (with `trace`, a line per merge pass before the shot's own line).
class ScenarioPlay {
public:
    ScenarioPlay(const BoardScenario& scenario, const BoardSessionOptions& options, bool trace, LineSink line);
    ScenarioPlay(const ScenarioPlay&) = delete;
    ScenarioPlay& operator=(const ScenarioPlay&) = delete;

    ShotResult Play(const BoardShot& shot);

private:
    BoardSession session_;
    LineSink line_;
    int shot_ = 0;
    int pass_ = 0;
};

// Plays every shot of the scenario; `line` receives each output line (with `trace`, a line per merge pass before
// the shot's own line).
std::vector<ShotResult> RunScenario(const BoardScenario& scenario, const BoardSessionOptions& options, bool trace,
                                    const LineSink& line = {});

}  // namespace app
