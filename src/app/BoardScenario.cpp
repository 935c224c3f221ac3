/*
 * Runs the real board game without a window and turns each scripted shot into a result.
 * BoardSession boots an app, loads cell values, injects touches and steps frames until the board
 * is at rest; ScenarioPlay adds the output lines on top, and RunScenario collects the results of a
 * whole scenario. The host settings, SysManager and the current GameMgr are reached through static
 * calls rather than held by the session, so sessions must follow one another, not overlap.
 */
#include "app/BoardScenario.h"

#include <random>
#include <utility>

#include "app/Boot.h"
#include "app/Onboarded.h"
#include "frame/sys_manager/ObjectBase.h"
#include "frame/sys_manager/SysManager.h"
#include "game/board/BoardMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/Game.h"
#include "game/board/GameMgr.h"
#include "game/board/InPutMgr.h"
#include "game/board/PropMgr.h"
#include "presenter/runtime/SPlayer.h"
#include "sdk/ab/GameAbData.h"
#include "sdk/bridge/HostSettings.h"

namespace app {
namespace {

// 2026-01-01 00:00 UTC: every run starts on the same day.
constexpr int64_t kStartTime = 1767225600;
// A chain and its props end well within a minute of game time.
constexpr int kSettleFrames = 60 * 60;

std::filesystem::path FreshFolder() {
    std::random_device device;
    auto path = std::filesystem::temp_directory_path() / ("mergeup-board-" + std::to_string(device()));
    std::filesystem::create_directories(path);
    return path;
}

// The desktop host quiet unless asked, with the money features switched as asked.
Quarn::HostSettings Host(const BoardSessionOptions& options) {
    Quarn::HostSettings host;
    host.testConfig = options.log ? R"({"log":true,"testmode":true,"adtest":true})" : R"({"log":false,"adtest":true})";
    host.abContent[Quarn::GameAbData::AbServerEid] = options.money ? R"({"game_gold_switch":1})" : "{}";
    return host;
}

}  // namespace

BoardSession::BoardSession(BoardSessionOptions options) : options_(std::move(options)) {
    // The chosen folder is written back into options_, so Restart finds the same data. ownData_
    // stays empty for a caller's folder, which the destructor then leaves in place.
    if (options_.dataDir.empty()) {
        ownData_ = FreshFolder();
        options_.dataDir = ownData_;
    }
    Start();
}

BoardSession::~BoardSession() {
    Stop();
    if (!ownData_.empty()) {
        // With an error code, remove_all reports a failure here instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(ownData_, ec);
    }
}

void BoardSession::Start() {
    Quarn::InstallHostSettings(Host(options_));
    KXBASE::SysManager::Clear();
    engine::AppOptions app;
    app.headless = true;
    app.dataDir = options_.dataDir;
    app.scratchData = !ownData_.empty();
    app.assetsDir = options_.assetsDir;
    app.seed = options_.seed;
    app.nowUnixSeconds = kStartTime;
    app.log = options_.log;
    app_ = std::make_unique<engine::App>(app);
    Boot(*app_);
    Master::SPlayer::instance().CheckInit();
    MarkRedeemOnboarded();
    app_->scenes().CreateGameObject("Game").AddComponent<RUVU::Game>();
    // The behaviour's first frame creates the game manager and starts the board.
    app_->Step();
    // A failure during the step is held by the app, not thrown, so it has to be asked for before
    // the game manager is used.
    if (app_->failure()) throw std::runtime_error(*app_->failure());
    if (!RUVU::GameMgr::Current()) throw std::runtime_error("the board game did not start");
    Settle();
}

void BoardSession::Stop() {
    if (!app_) return;
    // Quit comes while the app still exists, as its quit hooks take down the UI root; the managers
    // are cleared only once the app is gone.
    app_->Quit();
    app_.reset();
    KXBASE::SysManager::Clear();
    Quarn::InstallHostSettings({});
}

void BoardSession::Restart() {
    // shots_ is not reset, so shot numbers go on across a restart.
    Stop();
    Start();
}

RUVU::GameMgr& BoardSession::game() { return *RUVU::GameMgr::Current(); }

RUVU::BoardMgr& BoardSession::board() { return *game().BoardMgr; }

void BoardSession::Load(const BoardValues& values, int64_t waiting, int gamepower) {
    RUVU::DataMgr& data = *game().DataMgr;
    auto& types = data.GameData->data.types;
    types.assign(values.size(), {});
    for (std::size_t i = 0; i < values.size(); ++i) types[i].assign(values[i].begin(), values[i].end());
    board().LoadGame();
    board().CreatBlock(waiting);
    data.MainData.gamepower = gamepower;
    // As at start, a board that takes nothing is lost at once.
    board().GameOver();
}

// The board moves on only through routines on the frame: with none left, a busy board stays busy.
bool BoardSession::Settle() {
    auto busy = [this] { return board().IsEliminate() || game().PropMgr->IsProp(); };
    KXBASE::ObjectBase* frame = KXBASE::SysManager::ObjectBase();
    for (int step = 0; step < kSettleFrames && busy(); ++step) {
        // Stopping here returns false, since busy() has just been true. Without the frame object
        // this check is skipped and the loop can run its full 3600 steps.
        if (frame && frame->routines().count() == 0) break;
        app_->Step();
    }
    return !busy();
}

void BoardSession::Touch(engine::Vector2 point) {
    engine::Input& input = app_->input();
    input.Inject({engine::InputEventType::TouchBegin, 0, point, {}, {}});
    // This frame sees the press while the finger is still down; without it both events would fall
    // into one frame. No step follows the release here.
    app_->Step();
    input.Inject({engine::InputEventType::TouchEnd, 0, point, {}, {}});
}

ShotResult BoardSession::Shoot(int column, std::optional<int64_t> next) {
    RUVU::DataMgr& data = *game().DataMgr;
    // The old targetball is kept for a refusal: with 8 drawn and a next of 4, a refused shot puts
    // the 8 back, and an accepted one leaves the game to use the 4.
    const int64_t drawn = data.MainData.targetball;
    if (next) data.MainData.targetball = *next;
    const int before = board().GetBlockCount();
    Touch(game().InPutMgr->ColumnPoint(column));
    Settle();
    ShotResult result;
    // Refused shots take a number too, so results line up with the shots that were asked for.
    result.shot = shots_++;
    result.column = column;
    result.accepted = board().GetBlockCount() != before;
    // A refused shot changes nothing: its `next` would otherwise wait after the following shot.
    if (!result.accepted) data.MainData.targetball = drawn;
    result.board = Values();
    // For a refused shot combo stays 0 and maxBlockList empty, whatever the board may still hold
    // from an earlier one.
    if (result.accepted) {
        result.combo = board().GetCombo();
        result.maxBlockList = board().GetMaxBlockList();
    }
    result.gameOver = board().GetIsGameOver();
    const auto& waiting = board().GetControlBlock();
    result.waiting = waiting ? waiting->GetBlockType() : 0;
    result.gamepower = data.MainData.gamepower;
    return result;
}

BoardValues BoardSession::Values() {
    BoardValues values{};
    const RUVU::BlockGrid& grid = board().GetBlockArray();
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = 0; j < values[i].size(); ++j)
            if (grid[i][j]) values[i][j] = grid[i][j]->GetBlockType();
    return values;
}

ScenarioPlay::ScenarioPlay(const BoardScenario& scenario, const BoardSessionOptions& options, bool trace,
                           LineSink line)
    : session_(options), line_(std::move(line)) {
    session_.Load(scenario.board, scenario.waiting, scenario.gamepower);
    // The callback captures this, so the object must stay where it is; the class cannot be copied.
    // It is set after Load, so trace lines come from shots only.
    if (trace && line_)
        session_.board().onMergePass = [this](const std::vector<RUVU::MergeGroupTrace>& groups) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const auto& group : groups) {
                nlohmann::ordered_json cells = nlohmann::ordered_json::array();
                for (const auto& cell : group.cells) cells.push_back({cell.x, cell.y});
                list.push_back({{"cells", cells}, {"target", {group.target.x, group.target.y}}, {"value", group.value}});
            }
            line_({{"shot", shot_}, {"pass", ++pass_}, {"groups", list}});
        };
}

ShotResult ScenarioPlay::Play(const BoardShot& shot) {
    // Passes count from 1 within each shot: a chain of two gives lines with pass 1 and pass 2,
    // then the shot's own line.
    pass_ = 0;
    ShotResult result = session_.Shoot(shot.column, shot.next);
    if (line_) line_(ToJson(result));
    // Raised only after Shoot, since trace lines read shot_ while the shot is being played and
    // must carry the same number as its result.
    ++shot_;
    return result;
}

std::vector<ShotResult> RunScenario(const BoardScenario& scenario, const BoardSessionOptions& options, bool trace,
                                    const LineSink& line) {
    ScenarioPlay play(scenario, options, trace, line);
    std::vector<ShotResult> results;
    for (const BoardShot& shot : scenario.shots) results.push_back(play.Play(shot));
    return results;
}

}  // namespace app
