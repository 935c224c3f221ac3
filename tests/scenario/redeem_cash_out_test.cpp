// Cash-outs through the screens: the catalogue, its game tabs, a card and the account input.
#include "app/Onboarded.h"
#include "engine/Device.h"
#include "game/board/BoardFrame.h"
#include "game/board/GameConfig.h"
#include "game/views/MainView.h"
#include "redeem/RedeemDialog.h"
#include "redeem/RedeemInputDialog.h"
#include "redeem/RedeemItem.h"
#include "redeem/RedeemPresenter.h"
#include "redeem/RedeemSuccessDialog.h"
#include "redeem_fixture.h"
#include "reward/tips/BigTips.h"

namespace startup_test {
namespace {

using namespace Redeem;
using Reward::RewardItemType;
using Reward::RewardPresenter;

// Starts each test on the board with no dialog open, the redeem onboarding marked as done and old
// tips cleared. The tests then go through the real screens: OpenCatalogue picks a game's tab,
// RedeemButton finds a card on it and Tips reads the messages shown.
class RedeemCashOut : public RedeemScenario {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EnterGame());
        Master::SDialogManager::instance().CloseAllDialog();
        app::MarkRedeemOnboarded();
        Reward::BigTips::ClearBigTips();
        t->Seconds(1);
    }
    // Reachability is set through a static call, so it is put back here, which also happens when
    // an ASSERT ends the test early.
    ~RedeemCashOut() override { engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork); }

    // The catalogue opened from the main view's gold button, on the tab of `game`.
    std::shared_ptr<RedeemDialog> OpenCatalogue(RedeemGameType game) {
        RUVU::MainView& main = RUVU::frame::Views()->GetView<RUVU::MainView>(RUVU::UIConfig::MainView);
        Tap(main.FairyComponent->GetChild("_Gold").get(), 1);
        auto catalogue = Showing<RedeemDialog>();
        if (!catalogue) return nullptr;
        // Tabs are matched by their shown text. If none matches, the catalogue comes back on the
        // tab it opened with; null means it did not open at all.
        for (int i = 0; i < catalogue->contentPane()->GetChild("topList")->asCom()->numChildren(); ++i) {
            ui::GObject* tab = catalogue->contentPane()->GetChild("topList")->asCom()->GetChildAt(i).get();
            if (tab->text() == GameName(game)) Tap(tab, 0.5);
        }
        return catalogue;
    }
    // The redeem button of entry `redeemId` on the selected tab, scrolled into view.
    ui::GObject* RedeemButton(const RedeemDialog& catalogue, int redeemId) {
        ui::GObjectPtr box = catalogue.contentPane()->GetChild("listBox-" + GameName(catalogue.selectedGame()));
        ui::GList* list = box->asCom()->GetChild("list")->asList();
        for (int i = 0; i < list->numChildren(); ++i)
            if (auto* item = dynamic_cast<RedeemItem*>(list->GetChildAt(i).get()); item && item->showEntry().redeemId == redeemId) {
                // Tap aims at the button's place on the screen, so the card is scrolled into view
                // and given two frames before the button is handed back.
                list->ScrollToView(i);
                t->Frames(2);
                return item->GetChild("btnRedeem").get();
            }
        // An entry that is not on this tab gives null, which Tap reports as a fatal failure.
        return nullptr;
    }
    std::vector<std::string> Tips() {
        std::vector<std::string> shown;
        // The list holds weak references: tips already destroyed are skipped and the order of the
        // rest is kept.
        for (const auto& tip : Reward::BigTips::_bigTipsList())
            if (auto live = tip.lock()) shown.push_back(live->msg());
        return shown;
    }
};

// Redeem ids of catalogue entries, not amounts.
constexpr int TenDiamonds = 2, GoldEntry = 4;

TEST_F(RedeemCashOut, EnoughGoldBuysOneCompleteOrderForTheChosenGame) {
    RewardPresenter::Instance()->Add(RewardItemType::Gold, 60000, 0);
    auto catalogue = OpenCatalogue(RedeemGameType::RB);
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->selectedGame(), RedeemGameType::RB);
    ASSERT_NO_FATAL_FAILURE(Tap(RedeemButton(*catalogue, GoldEntry)));
    auto input = Showing<RedeemInputDialog>();
    ASSERT_NE(input, nullptr);
    TapChild(*input, "skinInput.input", 0.2);
    // Two digits are one short of the minimum, so the dialog stays open and keeps its text; the
    // "3456" typed later is added to it and makes the order's "123456".
    Type("12");
    TapChild(*input, "m_ok");
    EXPECT_EQ(Tips().back(), "Please enter 3 to 32 digits");
    TapChild(*input, "skinInput.input", 0.2);
    Type("3456");
    TapChild(*input, "m_ok");

    EXPECT_EQ(Showing<RedeemInputDialog>(), nullptr);
    EXPECT_NE(Showing<RedeemSuccessDialog>(), nullptr);
    // 60000 gold less the entry's target of 50000 leaves 10000, converted because the ledger is
    // read in atoms.
    EXPECT_EQ(Atoms(RewardItemType::Gold), RewardPresenter::ToAtomUnit(10000));
    const auto& orders = RedeemPresenter::Instance()->cashOutRecords();
    ASSERT_EQ(orders.size(), 1u);
    const RedeemRecordData& order = orders.begin()->second;
    EXPECT_EQ(order.redeemId, GoldEntry);
    EXPECT_EQ(order.collectTarget, 50000);
    EXPECT_EQ(order.centerText, "123456");
    EXPECT_EQ(order.gameType, static_cast<int>(RedeemGameType::RB));
    EXPECT_EQ(order.payoutVal, 40);  // 50 at Roblox's scale of 0.8
    EXPECT_GT(order.createTime, 0);
}

TEST_F(RedeemCashOut, OfflineOrAHairShortNothingIsTaken) {
    // At 10000 atoms to the diamond this is one atom short of ten diamonds. The label cuts 9.9999
    // to 9.99 and does not round it up to a 10 the player does not have.
    RewardPresenter::Instance()->AddAtom(RewardItemType::Cash, 99999, 0, 0);
    auto catalogue = OpenCatalogue(RedeemGameType::FF);
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->contentPane()->GetChild("diamondLabel")->text(), "9.99");
    ASSERT_NO_FATAL_FAILURE(Tap(RedeemButton(*catalogue, TenDiamonds)));
    EXPECT_EQ(Showing<RedeemInputDialog>(), nullptr);
    EXPECT_EQ(Tips().back(), "Not enough diamonds");

    // Now the balance covers the entry, so the network is the only reason left to refuse.
    RewardPresenter::Instance()->AddAtom(RewardItemType::Cash, 500000, 0, 0);
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Called directly, the presenter refuses too, so the rule does not rest on the screens alone.
    for (int id : {1, 2, 3, 4, 5}) EXPECT_EQ(RedeemPresenter::Instance()->DoRedeem(id, "123", RedeemGameType::FF), ResultCode::NetworkError);
    ASSERT_NO_FATAL_FAILURE(Tap(RedeemButton(*catalogue, TenDiamonds)));
    EXPECT_EQ(Tips().back(), "No network connection. Please try again.");
    EXPECT_EQ(Atoms(RewardItemType::Cash), 599999);
    EXPECT_TRUE(RedeemPresenter::Instance()->cashOutRecords().empty());
}

}  // namespace
}  // namespace startup_test
