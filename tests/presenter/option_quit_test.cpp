#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "OptionTest.h"

namespace option_test {
namespace {

using OptionQuit = OptionTest;

// Quitting ends the process: nothing later would write or commit what is still dirty.
TEST_F(OptionQuit, DirtyRecordsAreWrittenAndCommittedAtQuit) {
    auto& counter = Counter();
    counter.data.gold = 77;
    counter.SetDirty(false);
    Frame(0.25);
    app.Restart();
    Boot();
    EXPECT_EQ(Counter().data.gold, 77);
}

// Made after "[GPlayer]" (as the main scene's behaviours are), so its quit callback runs later.
class SavesAtQuit : public engine::Behaviour {
public:
    void OnApplicationQuit() override {
        auto& counter = Master::SDataManager::GetOption<CounterData>();
        counter.data.name = "saved at quit";
        counter.SetDirty(false);
    }
};

TEST_F(OptionQuit, RecordsChangedByLaterQuitCallbacksAreKeptToo) {
    app.app().scenes().CreateGameObject("Game").AddComponent<SavesAtQuit>();
    Counter();
    app.Restart();
    Boot();
    EXPECT_EQ(Counter().data.name, "saved at quit");
}

}  // namespace
}  // namespace option_test
