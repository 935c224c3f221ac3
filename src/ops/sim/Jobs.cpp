#include "ops/sim/Jobs.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "ops/sim/BotPlayer.h"
#include "ops/sim/ProgressLine.h"

namespace ops {
namespace {

std::filesystem::path JobFile(const std::filesystem::path& scratch, int job, const char* what) {
    return scratch / ("job-" + std::to_string(job) + "-" + what + ".csv");
}

// What the jobs share, in memory mapped before they fork: the index of the next player to play
// (players differ in how long they take, so fixed slices would leave the jobs that drew quick ones
// idle at the end) and the first failure, which stops them all and is the run's one line about it.
class JobBoard {
public:
    JobBoard() {
        void* shared = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) throw std::runtime_error("cannot share memory with the jobs");
        shared_ = new (shared) Shared;
    }
    ~JobBoard() { munmap(shared_, sizeof(Shared)); }
    JobBoard(const JobBoard&) = delete;
    JobBoard& operator=(const JobBoard&) = delete;

    int64_t Take() { return shared_->next.fetch_add(1, std::memory_order_relaxed); }
    bool failed() const { return shared_->failed.load(); }
    void Fail(const std::string& why) {
        if (!shared_->failed.exchange(true)) std::snprintf(shared_->why, sizeof shared_->why, "%s", why.c_str());
    }
    // Once every job has ended: what the first one to fail said.
    std::string failure() const { return shared_->why[0] ? shared_->why : "a job failed"; }

private:
    struct Shared {
        std::atomic<int64_t> next{0};
        std::atomic<bool> failed{false};
        char why[512] = {};
    };
    static_assert(std::atomic<int64_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
                  "the board is shared between processes");
    Shared* shared_;
};

// A job without its parent plays for nobody: it is killed when the parent ends, however that ends.
void EndWithParent(pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have ended before the line above took effect.
    if (getppid() != parent) _exit(1);
}

// A child: takes players of the range until none is left, one byte down the pipe per player played.
[[noreturn]] void RunJob(const BotBoardFactory& factory, const SimSettings& settings, PlayerRange range,
                         JobBoard& board, int job, const std::filesystem::path& scratch, int pipe, bool progress) {
    // Each bot's game notes its start-up; only errors are worth a line, under the progress bar if any.
    engine::log::SetSink([progress](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error)
            std::fprintf(stderr, "%serror: %.*s\n", progress ? "\n" : "", static_cast<int>(line.size()), line.data());
    });
    int code = 0;
    try {
        std::ofstream players(JobFile(scratch, job, "players")), balances(JobFile(scratch, job, "balances"));
        WritePlayersHeader(players);
        WriteBalancesHeader(balances);
        for (int64_t i = board.Take(); i < range.count && !board.failed(); i = board.Take()) {
            const PlayerRow row = PlayBot(factory, settings, range.first + i);
            WritePlayer(players, row);
            WriteBalances(balances, row);
            const char done = 1;
            if (write(pipe, &done, 1) != 1) break;
        }
        players.close();
        balances.close();
        if (!players || !balances) throw std::runtime_error("cannot write " + scratch.string());
    } catch (const std::exception& e) {
        board.Fail(e.what());
        code = 1;
    }
    std::fflush(stderr);
    _exit(code);
}

// Redrawn in place; a shorter line than the last is padded, so no old characters stay behind.
void DrawBar(int64_t done, int64_t total, std::chrono::steady_clock::time_point start, int& widest) {
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string line = ProgressLine(done, total, elapsed);
    widest = std::max(widest, static_cast<int>(line.size()));
    std::fprintf(stderr, "\r%-*s", widest, line.c_str());
    std::fflush(stderr);
}

}  // namespace

std::vector<PlayerRow> PlayPlayers(const BotBoardFactory& factory, const SimSettings& settings, PlayerRange range,
                                   int jobs, const std::filesystem::path& scratch, bool progress) {
    if (range.count <= 0) return {};
    jobs = static_cast<int>(std::max<int64_t>(1, std::min<int64_t>(jobs, range.count)));
    std::filesystem::create_directories(scratch);
    JobBoard board;
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("cannot make a pipe");
    std::fflush(nullptr);
    const pid_t parent = getpid();
    std::vector<pid_t> children;
    for (int job = 0; job < jobs; ++job) {
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("cannot start a job");
        if (pid == 0) {
            EndWithParent(parent);
            close(fds[0]);
            RunJob(factory, settings, range, board, job, scratch, fds[1], progress);
        }
        children.push_back(pid);
    }
    close(fds[1]);
    int64_t done = 0;
    const auto start = std::chrono::steady_clock::now();
    int widest = 0;
    if (progress) DrawBar(done, range.count, start, widest);
    for (char buffer[256];;) {
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        done += got;
        if (progress) DrawBar(done, range.count, start, widest);
    }
    close(fds[0]);
    if (progress) std::fprintf(stderr, "\n");
    bool failed = false;
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (failed) throw std::runtime_error(board.failure() + "; nothing was written");
    std::vector<PlayerRow> rows;
    for (int job = 0; job < jobs; ++job) {
        std::ifstream players(JobFile(scratch, job, "players")), balances(JobFile(scratch, job, "balances"));
        for (PlayerRow& row : ReadRows(players, balances, scratch.string())) rows.push_back(std::move(row));
    }
    std::sort(rows.begin(), rows.end(), [](const PlayerRow& a, const PlayerRow& b) { return a.player < b.player; });
    return rows;
}

}  // namespace ops
