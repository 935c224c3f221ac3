// The weight tables for values the tester types in, printed as the game prints arrays.
#include <vector>

#include "debug_panel/TestView.h"
#include "game/board/ConfigLookup.h"
#include "game/board/ConfigurationMgr.h"
#include "presenter/util/Util.h"

namespace RUVU {
namespace {

// Writes one weight list into the entry's result field, replacing what stood there.
void Show(ui::GTextField* result, const std::vector<int>& weights) { result->SetText(Master::Util::ListToStr(&weights)); }

}  // namespace

void TestView::AddWeightEntries() {
    AddLineCom("weights", "----------------------------权重模块----------------------------");
    AddTestCom("根据最大方块生成权重", "根据最大方块生成权重", [this](double block, ui::GTextField* result) {
        // The cast drops a fraction, so 2048.7 looks up 2048. ParseAmount has already held the
        // value within 1e12, which fits int64_t.
        Show(result, m_ConfigurationMgr->GetNextBlockWeight(static_cast<int64_t>(block)));
    });
    AddTestCom("钻石系数", "钻石系数", [this](double diamonds, ui::GTextField* result) {
        // The lookup is made with the ratio computed from the typed balance and the configured
        // diamond_limit, not with the balance itself.
        Show(result, m_ConfigurationMgr->GetDimondMultiple(config::Ratio(diamonds, config::Core().miscelConfig.diamond_limit)));
    });
    AddTestCom("金币系数", "金币系数", [this](double gold, ui::GTextField* result) {
        Show(result, m_ConfigurationMgr->GetGoldMultiple(config::Ratio(gold, config::Core().miscelConfig.gold_limit)));
    });
    AddTestTCom("大转盘结算权重", "大转盘结算权重", [this](int64_t gold, int64_t diamonds, ui::GTextField* result) {
        // The tester types gold first and diamonds second, but the lookup takes diamonds first.
        // Both are doubles, so the compiler would not notice a swap.
        Show(result, m_ConfigurationMgr->GetSpinAwardWeight(static_cast<double>(diamonds), static_cast<double>(gold)));
    });
    AddTestMCom("道具生成权重", "道具生成权重:方块数量->", [this](ui::GTextField* result) {
        // Needs no typed value: the lookup gets all three listed prop types, and the board's block
        // count appears in the title.
        Show(result, m_ConfigurationMgr->GetPropWeight({PropType::ElimentLight, PropType::LevelUp, PropType::Rainbow}));
    });
}

}  // namespace RUVU
