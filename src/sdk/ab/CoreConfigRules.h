#pragma once
// The rule helpers the numeric configuration's tables share, and the rules of the reward tables that
// live beside the board's (CoreConfigCheck.cpp runs them all).
#include <cstddef>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "sdk/ab/ConfigShape.h"
#include "sdk/ab/GameCoreConfig.h"

namespace Quarn {

inline std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

class Rules {
public:
    explicit Rules(ConfigProblems& problems) : problems_(problems) {}

    void Problem(const std::string& at, const std::string& what) { problems_.push_back({at, what}); }

    // Brackets and levels are found by the first threshold above a value: each must climb.
    template <class Row, class Key>
    void Ascending(const std::vector<Row>& rows, const std::string& at, const char* member, Key key) {
        if (rows.empty()) Problem(at, "is empty; the lookups need at least one row");
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const double before = static_cast<double>(key(rows[i - 1])), now = static_cast<double>(key(rows[i]));
            if (now <= before)
                Problem(RowMember(at, i, member), Number(now) + " is not above the previous " + Number(before));
        }
    }

    template <class T>
    void Ascending(const std::vector<T>& values, const std::string& at) {
        Ascending(values, at, nullptr, [](T v) { return v; });
    }

    // A weighted draw needs weights that are not negative and, unless drawing nothing is a choice, not all 0.
    void Weights(const std::vector<int>& weights, const std::string& at, bool mayDrawNothing = false) {
        for (std::size_t i = 0; i < weights.size(); ++i)
            if (weights[i] < 0) Problem(Child(at, i), "weight " + std::to_string(weights[i]) + " is negative");
        if (!mayDrawNothing && std::accumulate(weights.begin(), weights.end(), 0LL) <= 0)
            Problem(at, "weights have no positive sum");
    }

    // The index drawn from `weights` reads a list of `available` entries.
    void Fits(std::size_t size, std::size_t available, const std::string& at, const std::string& reader) {
        if (size > available)
            Problem(at, std::to_string(size) + " entries but " + reader + " has only " + std::to_string(available));
    }

    static std::string RowMember(const std::string& at, std::size_t row, const char* member) {
        return member ? Child(Child(at, row), member) : Child(at, row);
    }

private:
    ConfigProblems& problems_;
};

// A catalogue entry under its own id, of a kind the redeem screens know, costing something and paying
// nothing negative; the games' scales not negative either.
void CheckRedeemEntry(const std::string& key, const RedeemConfig::ItemMeta& entry, Rules& rules);
void CheckRedeemScales(const RedeemConfig& redeems, Rules& rules);

// The chip draw: amounts above 0, drawn from weights that fit them.
void CheckChipDraw(const SkinChipConfig& chips, Rules& rules);
// The skin at `index` of a game's list at `at`: id index + 1, a need the collection can count and
// claim, a weight per step.
void CheckSkin(const SkinChipConfig& chips, const SkinChipConfig::SkinChipMeta& skin, std::size_t index,
               const std::string& at, Rules& rules);

}  // namespace Quarn
