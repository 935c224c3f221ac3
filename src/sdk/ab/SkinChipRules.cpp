#include <cstdint>
#include <limits>

#include "sdk/ab/CoreConfigRules.h"

namespace Quarn {
namespace {

// A draw for a game of more than five skins may pay twice its amount.
constexpr int64_t kMostChipAmount = std::numeric_limits<int64_t>::max() / 2;
// Claims stop once less than 0.1 chip (1000 atoms) is missing, so a need of 0.1 chip or less is never claimable.
constexpr float kLeastNeed = 0.1f;
// The need is counted in atoms, 10000 to the chip, in 64 bits.
constexpr double kMostNeedAtoms = 0x1p63;

void CheckNeed(const SkinChipConfig::SkinChipMeta& skin, const std::string& at, Rules& rules) {
    const std::string where = Child(at, "collectChip");
    if (!(skin.collectChip > kLeastNeed))
        rules.Problem(where, Number(skin.collectChip) + " is not above 0.1 chip: the skin could never be claimed");
    else if (static_cast<double>(skin.collectChip * 10000.0f) >= kMostNeedAtoms)
        rules.Problem(where, Number(skin.collectChip) + " chips are more atoms than 64 bits count");
}

}  // namespace

void CheckChipDraw(const SkinChipConfig& s, Rules& r) {
    for (std::size_t i = 0; i < s.rewardCountList.size(); ++i) {
        const int64_t amount = s.rewardCountList[i];
        if (amount <= 0)
            r.Problem(Child("/skinChip/rewardCountList", i),
                      std::to_string(amount) + " is not above 0: a claim would pay nothing or take chips");
        else if (amount > kMostChipAmount)
            r.Problem(Child("/skinChip/rewardCountList", i), std::to_string(amount) + " overflows when doubled");
    }
    r.Ascending(s.config, "/skinChip/config", "progress",
                [](const SkinChipConfig::CountWeightItem& row) { return row.progress; });
    for (std::size_t i = 0; i < s.config.size(); ++i) {
        const std::string at = Child(Child("/skinChip/config", i), "weight");
        // All 0 is how a progress band gives no chips at all.
        r.Weights(s.config[i].weight, at, true);
        r.Fits(s.config[i].weight.size(), s.rewardCountList.size(), at, "skinChip/rewardCountList");
    }
}

void CheckSkin(const SkinChipConfig& s, const SkinChipConfig::SkinChipMeta& skin, std::size_t index,
               const std::string& at, Rules& r) {
    // The skin with id n is found as entry n - 1, and its chips are saved under its id.
    if (skin.id != static_cast<int>(index) + 1)
        r.Problem(Child(at, "id"), std::to_string(skin.id) + " is not " + std::to_string(index + 1) +
                                       ": the skins' ids are 1, 2, 3 ... in list order");
    CheckNeed(skin, at, r);
    const std::string weights = Child(at, "weights");
    for (std::size_t j = 0; j < skin.weights.size(); ++j)
        if (skin.weights[j] < 0) r.Problem(Child(weights, j), "weight is negative");
    r.Fits(s.stepList.size(), skin.weights.size(), "/skinChip/stepList", weights.substr(1));
}

}  // namespace Quarn
