#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "LedgerTest.h"
#include "presenter/runtime/SPlayer.h"

namespace ledger_test {
namespace {

using Event = RewardPresenter::EventType;

// Each callback writes its event and the Gold balance it sees.
class LedgerListener : public LedgerTest {
protected:
    void ListenAll(const void* owner, RewardItemType itemType, const std::string& tag) {
        for (Event event : {Event::OnCountChange, Event::OnShowFlyEffect, Event::OnNumberRoll})
            ledger->listener().Add(owner, itemType, event, [this, tag, event, itemType] {
                heard.push_back(tag + Name(event) + "@" + std::to_string(ledger->GetAtomCount(itemType)));
            });
    }
    static std::string Name(Event event) {
        switch (event) {
            case Event::OnCountChange: return "count";
            case Event::OnShowFlyEffect: return "fly";
            case Event::OnNumberRoll: return "roll";
        }
        return "?";
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    int owner = 0, other = 0;
};

struct EffectCase {
    const char* what;
    int64_t deltaAtom;
    int effectType;
    std::vector<std::string> heard;
};

// The effect is announced before the balance changes, so its listener still sees the old value.
TEST_F(LedgerListener, EffectsComeBeforeTheChangeAndOnlyForGains) {
    Give(RewardItemType::Gold, 10000);
    ListenAll(&owner, RewardItemType::Gold, "");
    const EffectCase cases[] = {
        {"fly", 5000, RewardPresenter::EffectFly, {"fly@10000", "count@15000"}},
        {"roll", 5000, RewardPresenter::EffectRoll, {"roll@15000", "count@20000"}},
        {"none", 5000, RewardPresenter::EffectNone, {"count@25000"}},
        {"a loss with an effect", -5000, RewardPresenter::EffectFly, {"count@20000"}},
        {"a loss below zero", -90000, RewardPresenter::EffectRoll, {"count@0"}},
        {"zero", 0, RewardPresenter::EffectFly, {}},
    };
    for (const EffectCase& c : cases) {
        ledger->AddAtom(RewardItemType::Gold, c.deltaAtom, c.effectType, RewardPresenter::WayOrdinary);
        EXPECT_EQ(Take(), c.heard) << c.what;
    }
}

TEST_F(LedgerListener, ACallbackHearsOnlyItsKindInRegistrationOrder) {
    ListenAll(&owner, RewardItemType::Cash, "a-");
    ListenAll(&other, RewardItemType::Cash, "b-");
    ListenAll(&other, RewardItemType::Gold, "gold-");
    ledger->Add(RewardItemType::Cash, 1, RewardPresenter::EffectFly);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a-fly@0", "b-fly@0", "a-count@10000", "b-count@10000"}));
    ledger->Add(RewardItemType::Amazon, 1, RewardPresenter::EffectFly);
    EXPECT_TRUE(Take().empty());
}

// A closing dialog leaves by its owner key, directly or through the runtime, for every kind.
TEST_F(LedgerListener, AnOwnerLeavesForAllKindsAtOnce) {
    ListenAll(&owner, RewardItemType::Cash, "a-");
    ListenAll(&owner, RewardItemType::Gold, "a-");
    ListenAll(&other, RewardItemType::Gold, "b-");
    ledger->listener().Remove(&owner);
    ledger->Add(RewardItemType::Cash, 1, RewardPresenter::EffectNone);
    ledger->Add(RewardItemType::Gold, 1, RewardPresenter::EffectNone);
    EXPECT_EQ(Take(), std::vector<std::string>{"b-count@10000"});

    Master::SPlayer::RemoveAllListener(&other);
    ledger->Add(RewardItemType::Gold, 1, RewardPresenter::EffectNone);
    EXPECT_TRUE(Take().empty());
}

// A counter that stops listening from its own callback, and one that starts then, are applied
// after the walk: the walk is never disturbed and the newcomer hears the next change.
TEST_F(LedgerListener, ChangesMadeByACallbackWaitForTheWalk) {
    ledger->listener().OnCountChange(&owner, RewardItemType::Gold, [this] {
        heard.push_back("first");
        ledger->listener().Remove(&owner);
        ledger->listener().OnCountChange(&other, RewardItemType::Gold, [this] { heard.push_back("late"); });
    });
    ledger->listener().OnCountChange(&owner, RewardItemType::Gold, [this] { heard.push_back("second"); });
    ledger->Add(RewardItemType::Gold, 1, RewardPresenter::EffectNone);
    EXPECT_EQ(Take(), (std::vector<std::string>{"first", "second"}));
    ledger->Add(RewardItemType::Gold, 1, RewardPresenter::EffectNone);
    EXPECT_EQ(Take(), std::vector<std::string>{"late"});
}

// A listener may book again from its callback (a reward that pays a bonus); both bookings land.
TEST_F(LedgerListener, ABookingFromACallbackLands) {
    ledger->listener().OnShowFlyEffect(&owner, RewardItemType::Gold, [this] {
        ledger->Add(RewardItemType::Cash, 1, RewardPresenter::EffectNone);
    });
    ledger->Add(RewardItemType::Gold, 2, RewardPresenter::EffectFly);
    EXPECT_EQ(ledger->gold(), 2);
    EXPECT_EQ(ledger->cashAtom(), 10000);
}

}  // namespace
}  // namespace ledger_test
