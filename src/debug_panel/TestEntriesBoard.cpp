// The board, the redeem and skin-chip screens, and the game's dialogs and props.
#include <string>

#include "debug_panel/OtherScreens.h"
#include "debug_panel/TestBlocks.h"
#include "debug_panel/TestView.h"
#include "facade/QuarnSDK.h"
#include "game/board/BoardMgr.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/PropMgr.h"

namespace RUVU {
namespace {

using Quarn::QuarnSDK;

// The repeated-block offers for block 128 as a merge would raise them.
constexpr int64_t RepeatedBlock = 128;
// Passed to the configuration manager with the balance and block 128 when an offer is built.
constexpr double GoldRepeatFactor = 2.5;
constexpr double DiamondRepeatFactor = 1.5;

// The offer is taken by value, so placement and view are written to this function's own copy.
void OpenRepeatOffer(MultipleRewardData offer, Quarn::SdkIdentify placement) {
    offer.sdkIdentify = placement;
    offer.view = "BLOCK";
    QuarnSDK::OpenMultipleReward(offer);
}

}  // namespace

// The handlers reach the board manager through this panel when tapped, so OnEnter must have set
// the pointer. Each block button copies its number: the fourth, "256", carries 256 because the
// table multiplies 64 by 4 and so steps over 128.
void TestView::AddBlockEntries() {
    AddLineCom("blocks", "----------------------------方块生成模块----------------------------");
    AddTestBtn("测试界面", [this] { m_BoardMgr->SetTestBoard(); });
    for (const test_panel::BlockEntry& block : test_panel::BlockEntries)
        AddTestBtn(std::string(block.label), [this, value = block.value] { m_BoardMgr->CreatBlock(value); });
}

void TestView::AddSelectEntries() {
    AddLineCom("select", "----------------------------选择模块----------------------------");
    AddTestBtn("打开游戏选择", test_panel::OpenGameSelection);
    AddTestBtn("皮肤碎片全满", test_panel::FillSkinChips);
    AddTestBtn("清空全部皮肤碎片", test_panel::ClearSkinChips);
    AddTestBtn("皮肤测试按钮", test_panel::ToggleSkinTestButtons);
}

// Balances and the highest block are read inside the handlers, at the tap, so an offer reflects
// the amounts held then and not those held when the list was filled.
void TestView::AddGameEntries() {
    AddLineCom("game", "----------------------------游戏模块----------------------------");
    AddTestBtn("评分引导", [] { QuarnSDK::OpenEvaluate(); });
    AddTestBtn("新方块奖励-16", [this] { NewBlockAward(16); });
    AddTestBtn("新方块奖励-32", [this] { NewBlockAward(32); });
    AddTestBtn("重复128方块金币奖励", [this] {
        OpenRepeatOffer(m_ConfigurationMgr->GetResetGoldCoefficient(QuarnSDK::Gold(), RepeatedBlock, GoldRepeatFactor),
                        Quarn::SdkIdentify::ji_0);
    });
    AddTestBtn("重复128方块钻石奖励", [this] {
        OpenRepeatOffer(
            m_ConfigurationMgr->GetResetDimondCoefficient(QuarnSDK::Diamid(), RepeatedBlock, DiamondRepeatFactor),
            Quarn::SdkIdentify::ji_1);
    });
    AddTestBtn("皮肤弹窗", test_panel::OpenSkinChipReward);
    AddTestBtn("新方块奖励-256", [this] { NewBlockAward(256); });
    AddTestBtn("新方块奖励-256", [this] { NewBlockAward(int64_t{1} << 29); });
    AddTestBtn("复活弹窗", [this] {
        // Filled in before the dialog opens, because the dialog is handed this same record.
        m_DataMgr->GameOverData.maxblockid = m_BoardMgr->GetMaxBlock();
        QuarnSDK::OpenGameOverView(m_DataMgr->GameOverData);
    });
    AddTestBtn("大转盘", [this] {
        // OpenLuckySpin takes a non-const reference, so GetSpinAwardData has to return a reference
        // to an object that lives elsewhere; a temporary would not compile. Diamonds are passed
        // before gold.
        test_panel::OpenLuckySpin(m_ConfigurationMgr->GetSpinAwardData(QuarnSDK::Diamid(), QuarnSDK::Gold()));
    });
    AddTestBtn("生成彩虹方块", [this] {
        // This entry and the two below call RestPropPool before firing their prop; keep that order
        // when adding another.
        m_PropMgr->RestPropPool();
        m_PropMgr->RainbowBlock();
    });
    AddTestBtn("随机升级", [this] {
        m_PropMgr->RestPropPool();
        m_PropMgr->RandomUplevelBlock();
    });
    AddTestBtn("随机消除", [this] {
        m_PropMgr->RestPropPool();
        m_PropMgr->ElimentLightBlock();
    });
}

}  // namespace RUVU
