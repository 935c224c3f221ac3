#pragma once
// One player action as the option store sees it (a shot and its whole chain, a claim, a cash-out):
// nothing it changes reaches the disk until every part of it has let go (the board's chain, the
// dialogs the chain opened, the video they wait for); then everything it changed is committed in
// one transaction. The parts share the action by holding it.
#include <cstdint>
#include <memory>

namespace Master {

class SAction {
public:
    explicit SAction(uint64_t run) : run_(run) {}
    // The last part let go: the store commits the action (unless the app quit during it).
    ~SAction();
    SAction(const SAction&) = delete;
    SAction& operator=(const SAction&) = delete;

private:
    const uint64_t run_;  // an action of an app that has ended commits nothing into the next one
};

using SActionHold = std::shared_ptr<SAction>;

}  // namespace Master
