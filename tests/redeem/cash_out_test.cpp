// Cash-outs charge exactly their cost and store exactly one complete order, or change nothing.
#include "RedeemTest.h"

namespace redeem_test {
namespace {

constexpr int TaskEntry = 1, TenDiamonds = 2, GoldEntry = 3;

TEST_F(RedeemTest, ADiamondCashOutChargesItsCostAndStoresOneCompleteOrder) {
    Give(RewardItemType::Cash, 123456);
    ASSERT_EQ(redeem->DoRedeem(TenDiamonds, "123456789", RedeemGameType::FF), ResultCode::Ok);
    EXPECT_EQ(Atoms(RewardItemType::Cash), 123456 - 100000);
    ASSERT_EQ(redeem->cashOutRecords().size(), 1u);
    const auto& [key, order] = *redeem->cashOutRecords().begin();
    EXPECT_EQ(key, "2_2_" + std::to_string(now));
    EXPECT_EQ(order.orderKey, key);
    EXPECT_EQ(order.redeemId, TenDiamonds);
    EXPECT_EQ(order.createTime, now);
    EXPECT_EQ(order.collectType, static_cast<int>(OutType::Diamond));
    EXPECT_EQ(order.collectTarget, 10);
    EXPECT_EQ(order.centerText, "123456789");
    EXPECT_EQ(order.rewardVal, 100);
    EXPECT_EQ(order.gameType, static_cast<int>(RedeemGameType::FF));
    EXPECT_EQ(order.payoutVal, 200);
    // Written at once: a crash right after the cash-out keeps the order.
    Restart();
    EXPECT_EQ(redeem->cashOutRecords().size(), 1u);
}

// Offline, before network time, a balance a hair short, a bad account: nothing charged, nothing stored.
TEST_F(RedeemTest, AFailedCashOutChangesNothing) {
    struct Case {
        const char* what;
        int64_t cashAtoms;
        bool online;
        int64_t clock;
        const char* account;
        ResultCode expected;
    };
    const Case cases[] = {
        {"offline", 200000, false, now, "123", ResultCode::NetworkError},
        {"no time yet", 200000, true, 0, "123", ResultCode::NetworkError},
        {"9.9999 diamonds", 99999, true, now, "123", ResultCode::NotEnoughDiamond},
        {"two digits", 200000, true, now, "12", ResultCode::PleaseCheckTheFormat},
        {"a letter", 200000, true, now, "12a3", ResultCode::PleaseCheckTheFormat},
        {"wide digits", 200000, true, now, "\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93", ResultCode::PleaseCheckTheFormat},
        {"33 digits", 200000, true, now, "123456789012345678901234567890123", ResultCode::PleaseCheckTheFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ledger->Clear(RewardItemType::Cash);
        Give(RewardItemType::Cash, c.cashAtoms);
        engine::Device::SetInternetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
        Master::SPlayer::instance().OnTimeUpdate(c.clock);
        EXPECT_EQ(redeem->DoRedeem(TenDiamonds, c.account, RedeemGameType::FF), c.expected);
        EXPECT_EQ(Atoms(RewardItemType::Cash), c.cashAtoms);
        EXPECT_TRUE(redeem->cashOutRecords().empty());
    }
}

TEST_F(RedeemTest, OfflineEveryCheckAnswersNetworkErrorFirst) {
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    for (int id : {TaskEntry, TenDiamonds, GoldEntry, 99}) EXPECT_EQ(redeem->AllowDoRedeem(id), ResultCode::NetworkError) << id;
}

// Within one clock second the second order gets a free key; an order is never replaced.
TEST_F(RedeemTest, TwoOrdersInOneSecondAreBothKept) {
    Give(RewardItemType::Gold, RewardPresenter::ToAtomUnit(150000));
    ASSERT_EQ(redeem->DoRedeem(GoldEntry, "111", RedeemGameType::ML), ResultCode::Ok);
    ASSERT_EQ(redeem->DoRedeem(GoldEntry, "222", RedeemGameType::ML), ResultCode::Ok);
    EXPECT_EQ(Atoms(RewardItemType::Gold), RewardPresenter::ToAtomUnit(50000));
    const std::string key = "3_3_" + std::to_string(now);
    ASSERT_EQ(redeem->cashOutRecords().size(), 2u);
    EXPECT_EQ(redeem->cashOutRecords().at(key).centerText, "111");
    EXPECT_EQ(redeem->cashOutRecords().at(key + "_2").centerText, "222");
    EXPECT_EQ(redeem->cashOutRecords().at(key + "_2").payoutVal, 75);
}

// A task pays nothing and needs the target block itself, however far above the shown cap it is.
TEST_F(RedeemTest, ATaskBeyondTheShownCapNeedsItsRealTarget) {
    ASSERT_EQ(Quarn::CoreDataPresenter::GameAbData().targt_blocks, 17);
    maxLevel = 16;
    EXPECT_EQ(redeem->DoRedeem(TaskEntry, "123", RedeemGameType::FF), ResultCode::TargetNotReached);
    maxLevel = 17;
    EXPECT_EQ(redeem->DoRedeem(TaskEntry, "123", RedeemGameType::FF), ResultCode::Ok);
    EXPECT_TRUE(redeem->HasRedeemOut(OutType::Task));
    EXPECT_FALSE(redeem->HasRedeemOut(OutType::Gold));
}

// Orders written before the game and payout were recorded still load, with both at 0.
TEST_F(RedeemTest, AnOlderOrderWithoutGameAndPayoutStillLoads) {
    const std::string older =
        R"({"guideId":2006,"cashOutRecords":{"2_2_5":{"orderKey":"2_2_5","redeemId":2,"createTime":5,"rewardVal":100,"collectType":2,"collectTarget":10,"centerText":"999"}}})";
    auto record = nlohmann::json::parse(older).get<Redeem::RedeemData>();
    EXPECT_EQ(record.guideId, 2006);
    EXPECT_EQ(record.cashOutRecords.at("2_2_5").centerText, "999");
    EXPECT_EQ(record.cashOutRecords.at("2_2_5").gameType, 0);
    EXPECT_EQ(record.cashOutRecords.at("2_2_5").payoutVal, 0);
}

}  // namespace
}  // namespace redeem_test
