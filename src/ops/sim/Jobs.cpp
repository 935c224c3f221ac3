/*
 * Plays a range of players in forked processes and gathers their rows in player order. PlayPlayers
 * sets up the shared counter and a pipe, then forks the jobs; each one runs RunJob, which draws
 * player indexes from the counter, writes rows to its own pair of files and sends a byte per
 * player. The parent counts those bytes until the pipe closes, waits for the children and reads
 * the files back. The counter and the pipe must exist before the first fork, and the files are
 * complete only once the children have ended.
 */
#include "ops/sim/Jobs.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "ops/sim/BotPlayer.h"

namespace ops {
namespace {

std::filesystem::path JobFile(const std::filesystem::path& scratch, int job, const char* what) {
    return scratch / ("job-" + std::to_string(job) + "-" + what + ".csv");
}

// The index of the next player to play, in memory the jobs share: players differ in how long they
// take, so fixed slices would leave the jobs that drew quick ones idle at the end.
class NextPlayer {
public:
    NextPlayer() {
        // A shared anonymous mapping stays the same memory after a fork, whereas an ordinary
        // variable would become a separate copy in each child and every job would play the same
        // players.
        void* shared = mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) throw std::runtime_error("cannot share memory with the jobs");
        next_ = new (shared) Counter(0);
    }
    ~NextPlayer() { munmap(next_, sizeof(Counter)); }
    NextPlayer(const NextPlayer&) = delete;
    NextPlayer& operator=(const NextPlayer&) = delete;

    // Relaxed order is enough, since only the uniqueness of each index matters and the rows travel
    // through files. The counter runs past the end of the range, as a job learns there is nothing
    // left by drawing an index too high.
    int64_t Take() { return next_->fetch_add(1, std::memory_order_relaxed); }

private:
    using Counter = std::atomic<int64_t>;
    static_assert(Counter::is_always_lock_free, "the counter is shared between processes");
    Counter* next_;
};

// A child: takes players of the range until none is left, one byte down the pipe per player played.
[[noreturn]] void RunJob(const BotBoardFactory& factory, const SimSettings& settings, PlayerRange range,
                         NextPlayer& next, int job, const std::filesystem::path& scratch, int pipe) {
    // Each bot's game notes its start-up; only errors are worth a line among the progress.
    engine::log::SetSink([](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error)
            std::fprintf(stderr, "\nerror: %.*s\n", static_cast<int>(line.size()), line.data());
    });
    int code = 0;
    try {
        std::ofstream players(JobFile(scratch, job, "players")), balances(JobFile(scratch, job, "balances"));
        WritePlayersHeader(players);
        WriteBalancesHeader(balances);
        for (int64_t i = next.Take(); i < range.count; i = next.Take()) {
            const PlayerRow row = PlayBot(factory, settings, range.first + i);
            WritePlayer(players, row);
            WriteBalances(balances, row);
            const char done = 1;
            if (write(pipe, &done, 1) != 1) break;
        }
        // Closed by hand so that a failed last flush shows in the stream state; the destructors
        // would hide it.
        players.close();
        balances.close();
        if (!players || !balances) throw std::runtime_error("cannot write " + scratch.string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "\nmergeup: simulate: job %d: %s\n", job, e.what());
        code = 1;
    }
    std::fflush(stderr);
    // Leaving this way keeps the child from unwinding into the parent's code, whose clean-up would
    // delete the scratch folder the other jobs still use. It does not flush stdio, hence the flush
    // before it.
    _exit(code);
}

void DrawBar(int64_t done, int64_t total) {
    constexpr int kWidth = 40;
    // With 5 of 8 players done, 25 of the 40 cells are filled. An empty total draws a full bar
    // instead of dividing by zero.
    const int filled = total ? static_cast<int>(done * kWidth / total) : kWidth;
    std::fprintf(stderr, "\r[%s%s] %lld/%lld players", std::string(filled, '#').c_str(),
                 std::string(kWidth - filled, '.').c_str(), static_cast<long long>(done), static_cast<long long>(total));
    std::fflush(stderr);
}

}  // namespace

std::vector<PlayerRow> PlayPlayers(const BotBoardFactory& factory, const SimSettings& settings, PlayerRange range,
                                   int jobs, const std::filesystem::path& scratch, bool progress) {
    if (range.count <= 0) return {};
    // No more jobs than players: 8 jobs for 3 players become 3.
    jobs = static_cast<int>(std::max<int64_t>(1, std::min<int64_t>(jobs, range.count)));
    std::filesystem::create_directories(scratch);
    NextPlayer next;
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("cannot make a pipe");
    // Text still buffered would be copied into each child and could be printed more than once.
    std::fflush(nullptr);
    std::vector<pid_t> children;
    for (int job = 0; job < jobs; ++job) {
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("cannot start a job");
        if (pid == 0) {
            close(fds[0]);
            RunJob(factory, settings, range, next, job, scratch, fds[1]);
        }
        children.push_back(pid);
    }
    // The read below sees the end only when no process holds the write end, so the parent must
    // give up its own or it would wait forever.
    close(fds[1]);
    int64_t done = 0;
    if (progress) DrawBar(done, range.count);
    for (char buffer[256];;) {
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        done += got;
        if (progress) DrawBar(done, range.count);
    }
    close(fds[0]);
    if (progress) std::fprintf(stderr, "\n");
    bool failed = false;
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (failed) throw std::runtime_error("a job failed; nothing was written");
    std::vector<PlayerRow> rows;
    for (int job = 0; job < jobs; ++job) {
        std::ifstream players(JobFile(scratch, job, "players")), balances(JobFile(scratch, job, "balances"));
        for (PlayerRow& row : ReadRows(players, balances, scratch.string())) rows.push_back(std::move(row));
    }
    // Which job played which player depends on timing; sorting makes the order of the rows
    // independent of that and of the number of jobs.
    std::sort(rows.begin(), rows.end(), [](const PlayerRow& a, const PlayerRow& b) { return a.player < b.player; });
    return rows;
}

}  // namespace ops
