// The account inputs submit once: Return pressed again (or the button tapped) while the accepted
// dialog is still closing books nothing more.
#include <iterator>
#include <ostream>

#include "redeem/RedeemInputDialog.h"
#include "redeem/RedeemPresenter.h"
#include "redeem_fixture.h"
#include "skin_chip/SkinChipInputDialog.h"
#include "skin_chip/SkinChipPresenter.h"

namespace startup_test {
namespace {

using namespace Redeem;
using Reward::RewardItemType;
using Reward::RewardPresenter;

constexpr int GoldEntry = 4;  // 50000 gold

// A second submit `gap` frames after the Return that was accepted; the hide animation lasts 12.
struct Resubmit {
    bool byTap;
    int gap;
    friend std::ostream& operator<<(std::ostream& out, Resubmit r) {
        return out << (r.byTap ? "a tap" : "Return") << " " << r.gap << " frames later";
    }
};
const Resubmit kResubmits[] = {{false, 0}, {false, 1}, {false, 11}, {true, 2}};

class RedeemSubmit : public RedeemScenario {
protected:
    void SetUp() override { EnterAsReturningPlayer(); }
    void SubmitTwice(const Master::SDialog& input, Resubmit again) {
        TapChild(input, "skinInput.input", 0.2);
        Type("123456");
        t->Key("Return");
        t->Frames(again.gap);
        if (again.byTap) TapChild(input, "m_ok", 0);
        else t->Key("Return");
        t->Seconds(1);
        CloseDialogs();
    }
};

TEST_F(RedeemSubmit, ACashOutIsChargedAndStoredOnce) {
    // Enough for every charge twice over, so only the dialog can stop a second one.
    RewardPresenter::Instance()->Add(RewardItemType::Gold, 50000.0 * 2 * std::size(kResubmits), 0);
    const RedeemShowEntry entry = *RedeemPresenter::Instance()->GetRedeemShowEntry(GoldEntry);
    for (const Resubmit again : kResubmits) {
        const int64_t gold = Atoms(RewardItemType::Gold);
        const std::size_t orders = RedeemPresenter::Instance()->cashOutRecords().size();
        auto input = RedeemInputDialog::OpenDialog(entry, RedeemGameType::FF);
        ASSERT_NO_FATAL_FAILURE(SubmitTwice(*input, again));
        EXPECT_EQ(gold - Atoms(RewardItemType::Gold), RewardPresenter::ToAtomUnit(50000)) << again;
        EXPECT_EQ(RedeemPresenter::Instance()->cashOutRecords().size(), orders + 1) << again;
    }
}

TEST_F(RedeemSubmit, AnExchangeTakesOneSet) {
    SkinChipPresenter& skins = *SkinChipPresenter::Instance();
    const int64_t need = skins.GetSkinChipMeta(GameOutType::FF, 4)->maxVal();
    skins.AddRewardChipCount(GameOutType::FF, 4, 2 * need * static_cast<int64_t>(std::size(kResubmits)), false);
    for (const Resubmit again : kResubmits) {
        const int64_t chips = skins.GetCurRewardChipData(GameOutType::FF, 4).curCount;
        const std::size_t exchanges = skins.exchangeRecords().size();
        auto input = SkinChipInputDialog::OpenDialog(skins.GetSkinChipShowEntry(GameOutType::FF, 4));
        ASSERT_NO_FATAL_FAILURE(SubmitTwice(*input, again));
        EXPECT_EQ(chips - skins.GetCurRewardChipData(GameOutType::FF, 4).curCount, need) << again;
        EXPECT_EQ(skins.exchangeRecords().size(), exchanges + 1) << again;
    }
}

}  // namespace
}  // namespace startup_test
