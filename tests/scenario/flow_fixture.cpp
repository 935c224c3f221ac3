/*
 * Plays a flow in a forked copy of the process and turns the key-value store it leaves into JSON
 * that can be compared. A store is written from rows, the child boots the game on it, and the
 * parent learns the outcome from the exit status and the files left on disk, since memory changed
 * after a fork stays in the child. An uninterrupted run also saves its recorded batches, from
 * which the states before and after the action are rebuilt by replay. A flow has to mark its
 * action with Begin, because frames are counted, and an interruption can fall, from there on.
 */
#include "flow_fixture.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/Boot.h"
#include "app/startup/LoadingSceneUI.h"
#include "game/board/BoardMgr.h"
#include "game/board/GameMgr.h"
#include "game/board/InPutMgr.h"
#include "game/board/PropMgr.h"
#include "presenter/option/SDataManager.h"
#include "presenter/util/Base64.h"
#include "sdk/bridge/HostSettings.h"
#include "ui/GRoot.h"

namespace flow_test {
namespace {

// Keys that change by themselves at every start or second, whatever the player does: the clock,
// the count of starts and the app-open advert's count of starts without it.
bool MovesByItself(const std::string& key) {
    return key == "S_GameTimeData" || key == app::LoadingSceneUI::EnterGameCountKey || key == "AdFilter_First__op_0";
}

// One helper serves open, prepare, exec and step, so a finished statement and a waiting row count
// as success alongside OK. The message is read from the connection, so the check has to come
// before the handle is closed.
void Check(sqlite3* db, int rc, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

Rows ReadStore(const fs::path& file) {
    Rows rows;
    sqlite3* db = nullptr;
    // Read-write, so a log a killed game left is taken in as the game's next start would.
    Check(db, sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), "open");
    sqlite3_stmt* select = nullptr;
    Check(db, sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr), "select");
    while (sqlite3_step(select) == SQLITE_ROW)
        rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

// Starts from an empty folder entry whatever an earlier run left. The -wal and -shm files go with
// the database, since SQLite could otherwise take an old log for part of the new file. Removing a
// file that does not exist is no error.
void WriteStore(const fs::path& file, const Rows& rows) {
    fs::create_directories(file.parent_path());
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
    sqlite3* db = nullptr;
    Check(db, sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), "create");
    Check(db, sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL); BEGIN", nullptr, nullptr, nullptr),
          "table");
    sqlite3_stmt* insert = nullptr;
    Check(db, sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES(?1, ?2)", -1, &insert, nullptr), "insert");
    for (const auto& [key, value] : rows) {
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        Check(db, sqlite3_step(insert), "row");
        // A stepped statement has to be reset before new values can be bound for the next row.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), "commit");
    sqlite3_close(db);
}

// Replays the first `count` batches on a copy of the rows; a count past the end replays them all.
// Within a batch the clear comes before the changes, so {a: 1} with a batch that clears and sets b
// to 2 gives {b: 2}. A change without a value removes its key.
Rows Apply(Rows rows, const std::vector<Batch>& batches, std::size_t count) {
    for (std::size_t i = 0; i < count && i < batches.size(); ++i) {
        if (batches[i].clearAll) rows.clear();
        for (const auto& [key, value] : batches[i].changes) {
            if (value) rows[key] = *value;
            else rows.erase(key);
        }
    }
    return rows;
}

nlohmann::json State(const Rows& rows) {
    nlohmann::json state = nlohmann::json::object();
    for (const auto& [key, value] : rows) {
        if (MovesByItself(key)) continue;
        if (!key.starts_with("__Option_")) {
            state[key] = value;
            continue;
        }
        // A value that does not decode becomes JSON null, and with exceptions off, text that does
        // not parse gives a discarded value instead of throwing.
        nlohmann::json record = nlohmann::json::parse(Master::Base64::Decode(value).value_or("null"), nullptr, false);
        // Erasing by key throws on JSON that is not an object, hence the type test first.
        if (key == "__Option_RUVU.GameData" && record.is_object()) record.erase("gamecount");
        state[key] = record;
    }
    return state;
}

const char* Name(Interruption how) {
    switch (how) {
        case Interruption::None: return "none";
        case Interruption::Kill: return "kill";
        case Interruption::Quit: return "quit";
        case Interruption::Pause: return "pause";
    }
    return "?";
}

FlowRun::FlowRun(const fs::path& data, Interruption how, int stopAt) : how_(how), stopAt_(stopAt) {
    Quarn::InstallHostSettings(Quarn::LoadHostSettings(testing_support::SourceDir() / "assets/host-settings/player.json"));
    testing_support::TestAppOptions options;
    options.boot = app::Boot;
    options.scene = app::kLoadingScene;
    options.dataDir = data;
    app_ = std::make_unique<testing_support::TestApp>(options);
    // The callback appends to batches_, which is declared after app_ and would by default be
    // destroyed before it; the explicit reset in the destructor keeps the vector alive while the
    // game quits.
    app_->prefs().onHand = [this](const engine::PlayerPrefs::Changes& changes, bool clearAll) {
        batches_.push_back({changes, clearAll});
    };
    // Up to 1800 frames, thirty seconds at sixty a second. These frames bypass Step, so they are
    // not counted towards the action.
    for (int i = 0; i < 60 * 30 && !RUVU::GameMgr::Current(); ++i) app_->Frames(1);
    if (!RUVU::GameMgr::Current()) Fail("the board never started");
    app_->Seconds(2);
}

// The game quits while the batches it hands over at quit can still be recorded.
FlowRun::~FlowRun() { app_.reset(); }

// Needs a current board: the constructor waits for one, but a call made when there is none would
// dereference null.
RUVU::GameMgr& FlowRun::game() { return *RUVU::GameMgr::Current(); }

// What came before the action is on the disk before it starts, so a kill at its first frame finds
// the state before it, not one before the setup.
void FlowRun::Begin() {
    app_->prefs().WaitForCommit();
    // An index into batches_: those below it came before the action, those from it on belong to
    // it.
    actionBatch_ = batches_.size();
    frame_ = 0;
    // Step compares after counting a frame, so it cannot match zero; stopping before the action's
    // first frame has to happen here.
    if (stopAt_ == 0) Interrupt();
}

// The player's actions advance the game through here, so an interruption can fall between any two
// frames. With stopAt 3, three frames run after Begin and then the game is interrupted. A stopAt
// of -1 matches nothing, because the count is at least 1 when compared.
void FlowRun::Step() {
    app_->Frames(1);
    if (frame_ < 0) return;
    if (++frame_ == stopAt_) Interrupt();
}

void FlowRun::Frames(int count) {
    for (int i = 0; i < count; ++i) Step();
}

// Press and release go into separate frames, so a tap costs two frames and can be interrupted
// while the button is down.
void FlowRun::Tap(engine::Vector2 at) {
    app_->Press(at.x, at.y);
    Step();
    app_->Release(at.x, at.y);
    Step();
}

void FlowRun::TapChild(const ui::GComponent& holder, const std::string& path) {
    const ui::GObjectPtr child = holder.GetChildByPath(path);
    if (!child) Fail("no " + path + " to tap");
    // Aims at the middle in the child's own coordinates: for a child 80 wide and 40 high, (40,
    // 20), then converted to the screen.
    Tap(child->LocalToGlobal({child->width() / 2, child->height() / 2}));
}

void FlowRun::Key(const std::string& name) {
    app_->Key(name);
    Step();
}

void FlowRun::Type(const std::string& text) {
    engine::InputEvent e;
    e.type = engine::InputEventType::TextInput;
    e.text = text;
    app_->app().input().Inject(e);
    Step();
}

void FlowRun::Shoot(int column) { Tap(game().InPutMgr->ColumnPoint(column)); }

// The calm count restarts at any busy frame, and the 61st calm check in a row returns, sixty steps
// after the first. The limit is 5400 passes of the loop; a tap made by `eachFrame` adds its own
// two frames on top.
void FlowRun::Settle(const std::function<void()>& eachFrame) {
    for (int i = 0, calm = 0; i < 60 * 90; ++i) {
        if (eachFrame) eachFrame();
        const bool busy = Master::SDataManager::CurrentAction() || game().BoardMgr->IsEliminate() || game().PropMgr->IsProp();
        calm = busy ? 0 : calm + 1;
        if (calm > 60) return;
        Step();
    }
    Fail("the flow never settled: " + Busy());
}

// Also names the dialogs on screen and in the queue, which Settle does not wait for but which
// often explain a stall. Works without a board, as it tests for one first.
std::string FlowRun::Busy() {
    std::string busy = Master::SDataManager::CurrentAction() ? "an action;" : "";
    if (RUVU::GameMgr* game = RUVU::GameMgr::Current()) {
        if (game->BoardMgr->IsEliminate()) busy += " the board;";
        if (game->PropMgr->IsProp()) busy += " a prop;";
    }
    ui::GRoot* root = ui::GRoot::inst();
    for (int i = 0; root && i < root->numChildren(); ++i)
        if (auto* dialog = dynamic_cast<Master::SDialog*>(root->GetChildAt(i).get()))
            busy += std::string(" ") + typeid(*dialog).name() + (dialog->isOpen() ? " open;" : " closing;");
    if (Master::SDialogManager::instance().hasWaitingDialog()) busy += " dialogs queued;";
    return busy;
}

void FlowRun::Fail(const std::string& message) {
    std::cerr << "flow: " << message << std::endl;
    _exit(3);
}

// A kill leaves only what was committed; a quit runs the game's own quit; a pause is followed by
// the kill a phone's system deals to a game in the background.
void FlowRun::Interrupt() {
    switch (how_) {
        case Interruption::Quit:
            // Destroying the app runs the quit to its end before the process leaves, and exit code
            // 0 is what Interrupted expects of a quit.
            app_.reset();
            _exit(0);
        case Interruption::Pause:
            app_->app().Pause(true);
            app_->Frames(2);
            raise(SIGKILL);
            break;
        default:
            raise(SIGKILL);
    }
    // Reached only if the signal did not end the process; code 4 then shows up as an unexpected
    // ending.
    _exit(4);
}

int InChild(const fs::path& log, const std::function<void()>& body) {
    // Output still buffered would be copied by the fork and written by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        body();
        std::fflush(nullptr);
        // Leaves without the exit handlers and static destructors inherited from the test process.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

namespace {

nlohmann::json ToJson(const std::vector<Batch>& batches) {
    nlohmann::json list = nlohmann::json::array();
    for (const Batch& batch : batches) {
        nlohmann::json changes = nlohmann::json::object();
        // A removed key is stored as null, which keeps it apart from a key set to an empty string;
        // FromJson reverses this.
        for (const auto& [key, value] : batch.changes) changes[key] = value ? nlohmann::json(*value) : nlohmann::json();
        list.push_back({{"changes", changes}, {"clearAll", batch.clearAll}});
    }
    return list;
}

std::vector<Batch> FromJson(const nlohmann::json& list) {
    std::vector<Batch> batches;
    for (const auto& item : list) {
        Batch batch;
        batch.clearAll = item["clearAll"];
        for (const auto& [key, value] : item["changes"].items())
            batch.changes[key] = value.is_null() ? std::nullopt : std::optional<std::string>(value.get<std::string>());
        batches.push_back(std::move(batch));
    }
    return batches;
}

// Decodes a raw wait status: a killed child reads "signal 9", one ended by Fail "exit 3".
std::string Status(int status) {
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "exit " + std::to_string(WEXITSTATUS(status));
}

std::string LogOf(const fs::path& log) {
    std::ifstream in(log);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

Reference PlayThrough(const Flow& flow, const fs::path& work) {
    const fs::path data = work / "reference";
    const Rows start = flow.store();
    WriteStore(data / "prefs.db", start);
    const fs::path record = work / "reference.json";
    const int status = InChild(work / "reference.log", [&] {
        FlowRun run(data, Interruption::None, -1);
        flow.play(run);
        // Taken while the run is still alive, so batches handed over when its destructor quits the
        // game are left out of the reference.
        const nlohmann::json out = {{"batches", ToJson(run.batches())}, {"actionBatch", run.actionBatch()}, {"frames", run.frame()}};
        std::ofstream(record) << out.dump();
    });
    if (status != 0) throw std::runtime_error(flow.name + " did not play through (" + Status(status) + "): " + LogOf(work / "reference.log"));
    std::ifstream in(record);
    const nlohmann::json out = nlohmann::json::parse(in);
    Reference reference;
    reference.batches = FromJson(out["batches"]);
    reference.actionBatch = out["actionBatch"];
    reference.frames = out["frames"];
    // With five batches and actionBatch 3, the state before comes from the first three and the
    // state after from all five.
    reference.before = State(Apply(start, reference.batches, reference.actionBatch));
    reference.after = State(Apply(start, reference.batches, reference.batches.size()));
    return reference;
}

Rows Interrupted(const Flow& flow, const fs::path& work, Interruption how, int stopAt) {
    const fs::path data = work / "interrupted";
    WriteStore(data / "prefs.db", flow.store());
    const int status = InChild(work / "interrupted.log", [&] {
        FlowRun run(data, how, stopAt);
        flow.play(run);
    });
    // A kill or pause has to end by SIGKILL: exit code 0 there would mean the flow finished before
    // reaching frame `stopAt`.
    const bool expected = how == Interruption::Quit ? status == 0 : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!expected)
        throw std::runtime_error(flow.name + " " + Name(how) + " at " + std::to_string(stopAt) + " ended with " + Status(status) +
                                 ": " + LogOf(work / "interrupted.log"));
    return ReadStore(data / "prefs.db");
}

// Begin is not called, so nothing is counted or interrupted. The store is read once the child has
// ended, so it includes what the game wrote while quitting.
nlohmann::json Restarted(const fs::path& work, const Rows& rows) {
    const fs::path data = work / "restarted";
    WriteStore(data / "prefs.db", rows);
    const int status = InChild(work / "restarted.log", [&] {
        FlowRun run(data, Interruption::None, -1);
        run.Settle();
    });
    if (status != 0) throw std::runtime_error("a restart failed (" + Status(status) + "): " + LogOf(work / "restarted.log"));
    return State(ReadStore(data / "prefs.db"));
}

}  // namespace flow_test
