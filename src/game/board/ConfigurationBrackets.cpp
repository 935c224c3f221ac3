// Balance brackets of the reward tables, and the balances as ratios of their limits.
#include "game/board/ConfigurationMgr.h"

#include "game/board/ConfigLookup.h"
#include "facade/QuarnSDK.h"

namespace RUVU {
namespace {

// A balance of exactly 0 is always in the first bracket, whatever its threshold.
Quarn::ResetCombineConfig PercentRow(const std::vector<Quarn::ResetCombineConfig>& rows, double ratio) {
    // Without this, thresholds 0, 0, 500 would give the second row at ratio 0, since the search
    // passes every threshold that is not above the ratio.
    if (ratio == 0 && !rows.empty()) return rows.front();
    // With thresholds 0, 2500, 5000, a ratio of 3000 stops at 5000 and takes the row before it,
    // 2500.
    const auto* row = config::BracketRow(rows, ratio, [](const Quarn::ResetCombineConfig& r) { return r.precent; });
    return row ? *row : Quarn::ResetCombineConfig{};
}

// An empty table gives an empty weight list, which the caller has to expect.
std::vector<int> StepWeights(const std::vector<Quarn::StepConfig>& rows, double ratio) {
    const auto* row = config::BracketRow(rows, ratio, [](const Quarn::StepConfig& r) { return r.count; });
    return row ? row->weights : std::vector<int>{};
}

std::vector<int> SpinWeights(const std::vector<Quarn::SpinStepConfig>& rows, double ratio) {
    // A ratio equal to a threshold already belongs to that row: with ids 100 and 2000, 1999 gives
    // the first row and 2000 the second.
    const auto* row = config::SpinRow(rows, ratio);
    return row ? row->weight : std::vector<int>{};
}

}  // namespace

// Takes the plain balance and converts it here: 50 diamonds with a limit of 200 become 2500. A
// limit of 0 or less gives ratio 0 and so the first row.
Quarn::ResetCombineConfig ConfigurationMgr::GetDimondPercent(double diamonds) const {
    const auto& core = config::Core();
    return PercentRow(core.diamondCombineConfig, config::Ratio(diamonds, core.miscelConfig.diamond_limit));
}

Quarn::ResetCombineConfig ConfigurationMgr::GetGoldPercent(double gold) const {
    const auto& core = config::Core();
    return PercentRow(core.goldCombineConfig, config::Ratio(gold, core.miscelConfig.gold_limit));
}

Quarn::ResetCombineConfig ConfigurationMgr::GetSkinPercent(int64_t skin) const {
    // Skin has no limit to divide by, so the count itself is compared with the thresholds.
    return PercentRow(config::Core().skinCombineConfig, static_cast<double>(skin));
}

// Expects a ratio in ten-thousandths, as `GetDiomePrcent` returns it, not a balance.
std::vector<int> ConfigurationMgr::GetDimondMultiple(double ratio) const {
    return StepWeights(config::Core().diamondConfig, ratio);
}

std::vector<int> ConfigurationMgr::GetGoldMultiple(double ratio) const {
    return StepWeights(config::Core().goldConfig, ratio);
}

std::vector<int> ConfigurationMgr::GetSpinDimondID(double ratio) const {
    return SpinWeights(config::Core().spinDiamondConfig, ratio);
}

std::vector<int> ConfigurationMgr::GetSpinGoldID(double ratio) const {
    return SpinWeights(config::Core().spinGoldConfig, ratio);
}

// Expects ascending thresholds. With 0, 100, 500, an amount of 150 gives index 1 and 900 gives 2.
// An empty array also gives 0, so the caller must check for that before indexing.
int ConfigurationMgr::GetWightID(double amount, const std::vector<int64_t>& array) const {
    for (std::size_t i = 0; i < array.size(); ++i)
        if (static_cast<double>(array[i]) > amount) return i == 0 ? 0 : static_cast<int>(i) - 1;
    return array.empty() ? 0 : static_cast<int>(array.size()) - 1;
}

// Not capped: a balance of 300 against a limit of 200 gives 15000, which falls into the last
// bracket if no threshold is higher.
double ConfigurationMgr::GetGoldPrcent() const {
    return config::Ratio(Quarn::QuarnSDK::Gold(), config::Core().miscelConfig.gold_limit);
}

double ConfigurationMgr::GetDiomePrcent() const {
    return config::Ratio(Quarn::QuarnSDK::Diamid(), config::Core().miscelConfig.diamond_limit);
}

}  // namespace RUVU
