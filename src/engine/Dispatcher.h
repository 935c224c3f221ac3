#pragma once
// Runs actions posted from any thread on the main thread at the next frame, in posting order.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

class Dispatcher {
public:
    void Post(std::function<void()> action);
    // Called after each post, from the posting thread, to wake a loop that sleeps on events.
    void SetWake(std::function<void()> wake) { wake_ = std::move(wake); }
    // Runs what was posted before this call; actions they post wait for the next frame.
    void RunPending();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    std::function<void()> wake_;
};

}  // namespace engine
