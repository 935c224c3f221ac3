// The guide to the skin button after the first free chips, as the player sees it.
#include "game/board/BoardFrame.h"
#include "guide_rects.h"
#include "redeem_fixture.h"
#include "skin_chip/SkinChipDialog.h"
#include "skin_chip/SkinChipGuideDialog.h"
#include "skin_chip/SkinChipInitMgr.h"
#include "skin_chip/SkinChipRewardDialog.h"

namespace startup_test {
namespace {

using namespace Redeem;

class SkinChipGuide : public RedeemScenario {
protected:
    void SetUp() override { EnterAsReturningPlayer(); }
    // The board as it is drawn: its frame with the cells, and the launch row under it.
    static engine::Rect Board() {
        const ui::GComponent& root = *RUVU::frame::Game()->GameRoot;
        const engine::Rect frame = OnScreen(*root.GetChild("frame")), launch = OnScreen(*root.GetChild("launch"));
        return {frame.x, frame.y, frame.width, launch.y + launch.height - frame.y};
    }
};

// The screen dims but for the skin button, the finger is on it and the words stand beside it, off
// the board; until the button is tapped the board takes no shot.
TEST_F(SkinChipGuide, DimsAllButTheSkinButtonAndSpeaksBesideIt) {
    SkinChipRewardDialog::OpenDialog(SkinChipRewardInfo{});
    t->Seconds(3);
    TapChild(*Showing<SkinChipRewardDialog>(), "m_btnFree");
    t->Seconds(SkinChipGuideDialog::ShowDelay + 1);
    auto guide = Showing<SkinChipGuideDialog>();
    ASSERT_NE(guide, nullptr);
    ui::GComponent& content = *guide->contentPane();
    const ui::GComponent& mask = *content.GetChild("mask")->asCom();
    ASSERT_NE(mask.GetChild("left"), nullptr) << "no dimming";

    ui::GObject& button = *SkinChipInitMgr::skinButton();
    const engine::Rect drawn = OnScreen(button);
    const engine::Rect hole = HoleOf(mask);
    const float extra = SkinChipGuideDialog::AreaExtraHeight;
    EXPECT_TRUE(Near(hole, {drawn.x, drawn.y - extra / 2, drawn.width, drawn.height + extra})) << hole << " over " << drawn;
    EXPECT_TRUE(Near(OnScreen(*mask.GetChild("area")), hole));
    const engine::Vector2 finger = content.GetChild("finger")->xy();
    EXPECT_TRUE(hole.Contains(finger));

    const engine::Rect tip = OnScreen(*content.GetChild("tip"));
    const engine::Rect screen{0, 0, 1080, 1920};
    EXPECT_TRUE(Near(tip, tip.Intersect(screen))) << tip << " on the screen";
    EXPECT_FALSE(Overlap(tip, hole)) << tip << " over the button";
    EXPECT_FALSE(Overlap(tip, Board())) << tip << " over the board " << Board();
    EXPECT_TRUE(t->MatchesScreenshot("skin_chip_guide"));

    const auto waiting = RUVU::GameMgr::Current()->BoardMgr->GetControlBlock();
    t->Tap(540, 1000);
    t->Seconds(1);
    EXPECT_TRUE(guide->isOpen());
    EXPECT_EQ(RUVU::GameMgr::Current()->BoardMgr->GetControlBlock(), waiting) << "a shot went through the guide";
    Tap(&button);
    EXPECT_FALSE(guide->isOpen());
    EXPECT_NE(Showing<SkinChipDialog>(), nullptr);
}

}  // namespace
}  // namespace startup_test
