#pragma once
// Runs actions posted from any thread on the main thread at the next frame, in posting order.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Dispatcher {
public:
    void Post(std::function<void()> action);
    // Runs what was posted before this call; actions they post wait for the next frame.
    void RunPending();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
