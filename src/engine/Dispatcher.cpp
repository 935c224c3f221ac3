/*
 * Queues actions under a mutex; RunPending swaps them out and runs them unlocked, so an action may
 * post without deadlocking.
 */
#include "engine/Dispatcher.h"

namespace engine {

void Dispatcher::Post(std::function<void()> action) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(action));
    }
    if (wake_) wake_();
}

void Dispatcher::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& action : batch) action();
}

}  // namespace engine
