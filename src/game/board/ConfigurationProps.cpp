// Which prop the full power bar releases, by how full the board is.
#include "game/board/ConfigurationMgr.h"

#include <algorithm>

#include "game/board/BoardMgr.h"
#include "game/board/ConfigLookup.h"
#include "presenter/util/RandomUtil.h"

namespace RUVU {
namespace {

// The bracket of occupied cells: the first i with brackets[i] <= count < brackets[i + 1], else the last.
std::size_t CountBracket(const std::vector<int>& brackets, int count) {
    for (std::size_t i = 0; i + 1 < brackets.size(); ++i)
        if (brackets[i] <= count && count < brackets[i + 1]) return i;
    return brackets.empty() ? 0 : brackets.size() - 1;
}

bool Allowed(const std::vector<PropType>& types, PropType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

int ConfigurationMgr::GetSpecialProp(const std::vector<PropType>& types) const {
    return Master::RandomUtil::RandomWeightIndex(GetPropWeight(types), "GetSpecialProp");
}

std::vector<int> ConfigurationMgr::GetPropWeight(const std::vector<PropType>& types) const {
    const auto& core = config::Core();
    const std::size_t bracket = CountBracket(core.blockPropConfig, GetCurrentCount());
    const auto weight = [&](std::size_t row, PropType type) {
        return Allowed(types, type) ? config::At(config::At(core.propConfig, row).weights, bracket) : 0;
    };
    return {weight(0, PropType::LevelUp), weight(1, PropType::ElimentLight), weight(2, PropType::Rainbow)};
}

int ConfigurationMgr::GetCurrentCount() const {
    int count = 0;
    for (const auto& row : m_BoardMgr->GetBlockArray())
        for (const BlockPtr& block : row)
            if (block) ++count;
    return count;
}

}  // namespace RUVU
