// The advert switches and the balances.
#include <cstdint>
#include <string>

#include "debug_panel/TestNumbers.h"
#include "debug_panel/TestView.h"
#include "facade/QuarnSDK.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/ad/AdSdkPresenter.h"

namespace RUVU {
namespace {

using Quarn::QuarnSDK;
using Reward::RewardItemType;
using Reward::RewardPresenter;

// Cash is formatted from its atom count, while gold comes from the presenter as ready text.
std::string CashText() { return RewardPresenter::ToAtomDiamondString(RewardPresenter::Instance()->cashAtom()); }
std::string GoldText() { return RewardPresenter::Instance()->goldString(); }

// A typed amount is booked exactly as typed, or not at all with the reason shown.
void BookTyped(RewardItemType type, double amount, ui::GTextField* result) {
    // The check uses the balance at the time of the tap. With 50000 atoms held, -6 asks for 60000
    // and is refused, and the early return leaves the ledger untouched.
    if (auto reason = test_panel::Unbookable(amount, RewardPresenter::Instance()->GetAtomCount(type)))
        return result->SetText(*reason);
    QuarnSDK::AddCurrey(amount, type);
    // Read after the booking, so the field shows the new balance.
    result->SetText(type == RewardItemType::Cash ? CashText() : GoldText());
}

}  // namespace

void TestView::AddAdEntries() {
    AddLineCom("ad", "----------------------------广告模块----------------------------");
    AddTestBtn("广告-Video", [] {
        auto* ads = Quarn::AdSdkPresenter::Instance();
        // A toggle: the flag sits on the presenter, so it outlasts the panel until the entry is
        // tapped again.
        ads->Test_FREE_VIDEO = !ads->Test_FREE_VIDEO;
    });
    AddTestBtn("广告-Full", [] {
        auto* ads = Quarn::AdSdkPresenter::Instance();
        ads->Test_FREE_FULL = !ads->Test_FREE_FULL;
    });
}

void TestView::AddCurrencyEntries() {
    AddLineCom("currency", "----------------------------游戏币模块----------------------------");
    // The braced list is deduced as int, which 1000000000 still fits; a literal beyond 2147483647
    // would mix types and not compile.
    for (int64_t gold : {100000, 1000000, 10000000, 100000000, 1000000000})
        AddTestBtn("增加金币+" + std::to_string(gold), [gold] { QuarnSDK::AddCurrey(gold, RewardItemType::Gold); });
    // Clearing consumes the whole balance, read at the tap.
    AddTestBtn("清除金币", [] { QuarnSDK::Consum(RewardItemType::Gold, QuarnSDK::Gold()); });
    // The smallest amounts are single precision, as the testers have always booked them.
    struct Cash {
        const char* label;
        double amount;
    };
    // Widened to double, 0.001f is about 0.0010000000475, slightly over ten atoms. These buttons
    // book directly, without the check that typed amounts pass through.
    const Cash cash[] = {{"增加钻石+0.001", 0.001f}, {"增加钻石+0.05", 0.05f}, {"增加钻石+0.5", 0.5f},
                         {"增加钻石+10", 10},       {"增加钻石+50", 50},     {"增加钻石+100", 100},
                         {"增加钻石+1000", 1000},   {"增加钻石+10000", 10000}, {"增加钻石+9999.99", 9999.99}};
    // Each handler copies its amount, because the array is gone once this method returns.
    for (const Cash& c : cash)
        AddTestBtn(c.label, [amount = c.amount] { QuarnSDK::AddCurrey(amount, RewardItemType::Cash); });
    AddTestCom("增加钻石", "增加钻石", [](double amount, ui::GTextField* result) { BookTyped(RewardItemType::Cash, amount, result); });
    AddTestCom("增加金币", "增加金币", [](double amount, ui::GTextField* result) { BookTyped(RewardItemType::Gold, amount, result); });
    AddTestBtn("清除钻石", [] { QuarnSDK::Consum(RewardItemType::Cash, QuarnSDK::Diamid()); });
    AddTestBtn("游戏币开关", [] {});
}

}  // namespace RUVU
