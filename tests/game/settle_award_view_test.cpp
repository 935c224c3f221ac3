// The plain settlement: what it shows for board and spin awards, the free use it counts for a board
// award, and what "_Yes" books.
#include <gtest/gtest.h>

#include <string>

#include "DialogTest.h"
#include "TablesTest.h"
#include "game/views/SettleAwardView.h"

namespace {

using dialog_test::Child;
using dialog_test::Page;
using Reward::RewardItemType;
using RUVU::LucyAwardType;
using RUVU::SettleAwardView;
using tables_test::TablesTest;

// One award with the view it produces. `source` and `kind` are the pages expected on the
// controllers c2 and c1, and `booked` is the currency whose balance must grow.
struct SettleCase {
    std::string view;
    LucyAwardType type;
    double amount;
    std::string source, kind, text;
    int freeUses;
    RewardItemType booked;
    // The balance expected after collecting, in ten-thousandths of a unit: an amount of 1.5
    // becomes 15000, 120 becomes 1200000 and 0.25 becomes 2500.
    int64_t atoms;
};

class Settle : public TablesTest, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(Settle, ShowsTheAwardAndBooksItOnce) {
    const SettleCase& c = GetParam();
    Start();
    RUVU::MultipleRewardData award;
    award.view = c.view;
    award.AwardType = c.type;
    award.amount = c.amount;
    award.newblockid = 128;
    auto view = SettleAwardView::OpenDialog(award);
    EXPECT_EQ(Page(*view, "", "c2"), c.source);
    EXPECT_EQ(Page(*view, "", "c1"), c.kind);
    EXPECT_EQ(Child(*view, "_Text")->text(), c.text);
    // Read before anything is tapped, so the use has to be counted by opening the dialog, not by
    // collecting: 1 for the two board cases, 0 for the spin.
    EXPECT_EQ(Quarn::AdSdkPresenter::Instance()->GetDailyCount(Quarn::SdkIdentify::ji_2, Quarn::UsedType::FREE),
              c.freeUses);
    app().Seconds(dialog_test::kShown);
    // Showing the award must leave the balance alone; only the tap below may book it.
    EXPECT_EQ(Atoms(c.booked), 0);
    dialog_test::TapChild(app(), *view, "_Yes");
    app().Frames(2);
    EXPECT_FALSE(view->isOpen());
    EXPECT_EQ(Atoms(c.booked), c.atoms);
    // The other currency must stay at zero, which catches an award booked under the wrong kind.
    EXPECT_EQ(Atoms(c.booked == RewardItemType::Gold ? RewardItemType::Cash : RewardItemType::Gold), 0);
    // Two more seconds give a late or repeated booking time to show up; the balance must still be
    // the single amount.
    app().Seconds(2);
    EXPECT_EQ(Atoms(c.booked), c.atoms);
}

INSTANTIATE_TEST_SUITE_P(
    Awards, Settle,
    ::testing::Values(SettleCase{"BLOCK", LucyAwardType::Diomond, 1.5, "block", "diomond", "+ 1.5", 1,
                                 RewardItemType::Cash, 15000},
                      SettleCase{"BLOCK", LucyAwardType::Gold, 120, "block", "gold", "+ 120", 1, RewardItemType::Gold,
                                 1200000},
                      SettleCase{"SPIN", LucyAwardType::Diomond, 0.25, "spin", "diomond", "+ 0.25", 0,
                                 RewardItemType::Cash, 2500}));

class SettleTile : public TablesTest {};

TEST_F(SettleTile, TheBackKeyCollectsTheAward) {
    Start();
    RUVU::MultipleRewardData award;
    award.AwardType = LucyAwardType::Gold;
    award.amount = 40;
    SettleAwardView::OpenDialog(award);
    app().Seconds(dialog_test::kShown);
    app().Key("Escape");
    app().Frames(2);
    EXPECT_FALSE(SettleAwardView::isShowing());
    EXPECT_EQ(Atoms(RewardItemType::Gold), 400000);
}

TEST_F(SettleTile, ABoardSettlementShowsTheBlockItIsFor) {
    Start();
    RUVU::MultipleRewardData award;
    award.amount = 3;
    award.newblockid = 256;
    auto view = SettleAwardView::OpenDialog(award);
    // The block is named by its value, its picture by the power of two: 256 is 2 to the 8th, so
    // image 8 is expected.
    EXPECT_EQ(Child(*view, "_Block._Text")->text(), "256");
    EXPECT_EQ(Child(*view, "_Block._Img")->asLoader()->url(), tables().GetImg(8));
}

}  // namespace
