#pragma once
// Paying flows played by the real game in a child process, from a returning player's store, and
// interrupted at a chosen frame: killed (SIGKILL), quit as the player closing the game, or paused and
// then killed as a phone's system does. The test process itself never runs the game, so each child
// forks from a process with one thread. What a child's store hands to the disk is recorded batch by
// batch, so a restart can be tried on every state a kill could leave.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Prefs.h"
#include "engine/Math.h"
#include "presenter/dialog/SDialogManager.h"
#include "support/TestApp.h"

namespace RUVU {
class GameMgr;
}

namespace flow_test {

namespace fs = std::filesystem;
using Rows = std::map<std::string, std::string>;

// One batch the store handed over: a transaction.
struct Batch {
    engine::PlayerPrefs::Changes changes;
    bool clearAll = false;
};

Rows ReadStore(const fs::path& file);
void WriteStore(const fs::path& file, const Rows& rows);
Rows Apply(Rows rows, const std::vector<Batch>& batches, std::size_t count);
// What a restart finds of the player's economy and board, without what moves by itself (the clock,
// the start counters).
nlohmann::json State(const Rows& rows);

enum class Interruption { None, Kill, Quit, Pause };
const char* Name(Interruption how);
inline void PrintTo(Interruption how, std::ostream* out) { *out << Name(how); }

// The game of one child process: booted on `data`, it plays until the flow's action begins and then
// counts frames; at frame `stopAt` of the action it is interrupted `how` and never returns.
class FlowRun {
public:
    FlowRun(const fs::path& data, Interruption how, int stopAt);
    ~FlowRun();

    // The action starts with the next frame; what the store handed over so far is before it.
    void Begin();
    void Frames(int count);
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60)); }
    void Tap(engine::Vector2 at);
    void TapChild(const ui::GComponent& holder, const std::string& path);
    void Key(const std::string& name);
    void Type(const std::string& text);
    void Shoot(int column);
    // Until the action has been committed and the board rests, then a second more, doing
    // `eachFrame` first at every frame (answering dialogs). Fails the child (exit 3) when that takes
    // over a minute and a half.
    void Settle(const std::function<void()>& eachFrame = {});
    template <class D>
    std::shared_ptr<D> WaitFor(double seconds);

    RUVU::GameMgr& game();
    testing_support::TestApp& app() { return *app_; }
    int frame() const { return frame_; }
    const std::vector<Batch>& batches() const { return batches_; }
    std::size_t actionBatch() const { return actionBatch_; }

    // What keeps the game from resting: the action, the board, the open dialogs.
    static std::string Busy();
    // Ends the child with `message` on its standard error and exit code 3.
    [[noreturn]] static void Fail(const std::string& message);

private:
    void Step();
    [[noreturn]] void Interrupt();

    std::unique_ptr<testing_support::TestApp> app_;
    Interruption how_;
    int stopAt_;
    int frame_ = -1;  // frames since the action began; -1 before
    std::size_t actionBatch_ = 0;
    std::vector<Batch> batches_;
};

template <class D>
std::shared_ptr<D> FlowRun::WaitFor(double seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
        if (auto dialog = Master::SDialogManager::instance().GetDialog<D>(); dialog && dialog->isOpen()) return dialog;
        Frames(1);
    }
    Fail(std::string("no ") + typeid(D).name() + " came");
}

// Forks, runs `body` in the child and ends it with exit code 0; returns the child's wait status.
int InChild(const fs::path& log, const std::function<void()>& body);

// A flow: the store its player starts on, and what the player does, `run.Begin()` marking the action.
struct Flow {
    std::string name;
    std::function<Rows()> store;
    std::function<void(FlowRun&)> play;
    friend void PrintTo(const Flow& flow, std::ostream* out) { *out << flow.name; }
};

// What the uninterrupted flow handed to the disk, and the states before and after its action.
struct Reference {
    std::vector<Batch> batches;
    std::size_t actionBatch = 0;
    int frames = 0;  // from the action's first frame to the settled screen
    nlohmann::json before, after;
};

Reference PlayThrough(const Flow& flow, const fs::path& work);
// The store an interrupted run left, after `how` at frame `stopAt` of the action.
Rows Interrupted(const Flow& flow, const fs::path& work, Interruption how, int stopAt);
// The state a restart of the game on `rows` comes to, once it has settled.
nlohmann::json Restarted(const fs::path& work, const Rows& rows);

}  // namespace flow_test
