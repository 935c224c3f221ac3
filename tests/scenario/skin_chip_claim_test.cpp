// A skin's claim for a video pays the claim the video was watched for, on a host whose videos end
// when the test says so: one that ends after its claim closed pays nothing, not the claim open then.
#include <memory>
#include <vector>

#include "app/Onboarded.h"
#include "redeem_fixture.h"
#include "sdk/ad/AdSdkPresenter.h"
#include "skin_chip/SkinChipPresenter.h"
#include "skin_chip/SkinChipRewardDialog.h"

namespace startup_test {
namespace {

using namespace Redeem;
using Quarn::AdSdkPresenter;
using Quarn::SdkIdentify;

class HeldVideoHost final : public Quarn::DefaultProxy {
public:
    void Load2ShowRewardAd(int, const Quarn::AdEvent*, Action reward, Action) override { ended.push_back(std::move(reward)); }
    std::vector<Action> ended;  // each video's end, in the order they were asked for
};

class SkinChipClaim : public RedeemScenario {
protected:
    SkinChipClaim() {
        auto host = std::make_unique<HeldVideoHost>();
        videos = host.get();
        Quarn::Mgr::Instance().Start(std::move(host));
    }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EnterGame());
        Master::SDialogManager::instance().CloseAllDialog();
        app::MarkRedeemOnboarded();
        skins().SetGuideId(1);
        AdSdkPresenter& ads = *AdSdkPresenter::Instance();
        ads.AddCount(SdkIdentify::ji_6, Quarn::UsedType::FREE, ads.GetValidAdCountResult(SdkIdentify::ji_6).validFreeCount);
        t->Seconds(1);
    }
    static SkinChipPresenter& skins() { return *SkinChipPresenter::Instance(); }
    // As the skin's card opens it.
    std::shared_ptr<SkinChipRewardDialog> Claim(int id) {
        SkinChipRewardInfo info;
        info.isSingleClaim = true;
        info.gameType = GameOutType::FF;
        info.showEntry = skins().GetSkinChipShowEntry(GameOutType::FF, id);
        auto claim = SkinChipRewardDialog::OpenDialog(info);
        t->Seconds(0.5);
        return claim;
    }
    static const SkinData& Skin(int id) { return skins().GetCurRewardChipData(GameOutType::FF, id); }

    HeldVideoHost* videos = nullptr;
};

TEST_F(SkinChipClaim, AVideoPaysOnlyTheClaimItWasAskedFor) {
    auto first = Claim(1);
    ASSERT_EQ(first->contentPane()->GetController("free_state")->selectedPage(), "ad");
    TapChild(*first, "m_btnVideo", SkinChipRewardDialog::NoThanksDelay);
    TapChild(*first, "noThanks");
    ASSERT_FALSE(first->isOpen());

    auto second = Claim(2);
    ASSERT_EQ(videos->ended.size(), 1u);
    videos->ended[0]();
    t->Seconds(1);
    EXPECT_TRUE(second->isOpen()) << "the first claim's video is no reward of the second";
    EXPECT_FALSE(second->isRewarded());
    for (int id : {1, 2}) {
        EXPECT_EQ(Skin(id).curCount, 0) << id;
        EXPECT_EQ(Skin(id).dayVideoCount, 0) << id;
    }

    TapChild(*second, "m_btnVideo", 0.5);
    ASSERT_EQ(videos->ended.size(), 2u);
    videos->ended[1]();
    t->Seconds(1);
    EXPECT_FALSE(second->isOpen());
    EXPECT_EQ(Skin(2).curCount, second->randomChipList()[0].rewardChipCount) << "its own video pays it";
    EXPECT_EQ(Skin(2).dayVideoCount, 1);
    EXPECT_EQ(Skin(1).curCount, 0);
}

}  // namespace
}  // namespace startup_test
