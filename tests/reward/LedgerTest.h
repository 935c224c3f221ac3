#pragma once
// A headless app whose player runtime runs the ledger, on the desktop host with every tracked event
// written down, so a test sees balances, callbacks and analytics together.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "presenter/runtime/SPlayer.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/Mgr.h"
#include "support/TestApp.h"

namespace ledger_test {

using Reward::RewardItemType;
using Reward::RewardPresenter;

// Each tracked event as "src:name:pairs".
class RecordingHost : public Quarn::DefaultProxy {
public:
    explicit RecordingHost(std::vector<std::string>& sent) : _sent(sent) {}
    void Track(int src, const std::string& eventName, const std::string& expands) override {
        _sent.push_back(std::to_string(src) + ":" + eventName + ":" + expands);
    }

private:
    std::vector<std::string>& _sent;
};

class LedgerTest : public ::testing::Test {
protected:
    LedgerTest() { Start(); }

    // As start-up does: the SDK first, then the runtime with the ledger registered.
    void Start() {
        Master::SPlayer::RegisterPresenterClass<RewardPresenter>();
        Quarn::Mgr::Instance().Start(std::make_unique<RecordingHost>(tracked));
        Master::SPlayer::instance().CheckInit();
        ledger = RewardPresenter::Instance();
        ASSERT_NE(ledger, nullptr);
    }
    void Restart() {
        app.Restart();
        Start();
    }
    // A starting balance, with what booking it tracked forgotten.
    void Give(RewardItemType itemType, int64_t atoms) {
        ledger->AddAtom(itemType, atoms, RewardPresenter::EffectNone, RewardPresenter::WayOrdinary);
        tracked.clear();
    }

    testing_support::TestApp app;
    std::vector<std::string> tracked;
    RewardPresenter* ledger = nullptr;
};

}  // namespace ledger_test
