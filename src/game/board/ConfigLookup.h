#pragma once
// The shared shapes of the table lookups of ConfigurationMgr: the configuration in force, balance
// ratios and the bracket searches.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sdk/ab/GameCoreConfig.h"

namespace RUVU::config {

// The configuration in force, read afresh on every call; an empty one when none was shipped, so
// every lookup falls back.
const Quarn::GameCoreConfig& Core();

// A balance in ten-thousandths of its limit.
double Ratio(double balance, int limit);

// The row of blockCreatConfig for a board whose largest value is `maxblock`: the last row of its
// level, else row 0. `matched` tells whether a row of that level exists.
std::size_t CreatRowIndex(int64_t maxblock, bool* matched = nullptr);
// That row, or an empty row for an empty table.
const Quarn::BlockCreatConfig& CreatRow(int64_t maxblock);

// 2^level; 0 for a level that has no 64-bit value.
constexpr int64_t PowerOfTwo(int64_t level) { return level >= 0 && level < 63 ? int64_t{1} << level : 0; }

// The element at `index`, or a default one outside the list.
template <class T>
T At(const std::vector<T>& list, std::size_t index) {
    return index < list.size() ? list[index] : T{};
}

// The row before the first whose threshold is above `ratio` (the first row when it is the first),
// the last row when none is above; nullptr for an empty table.
template <class Row, class Threshold>
const Row* BracketRow(const std::vector<Row>& rows, double ratio, Threshold threshold) {
    if (rows.empty()) return nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<double>(threshold(rows[i])) > ratio) return &rows[i == 0 ? 0 : i - 1];
    return &rows.back();
}

// The same search starting from the second row, as the spin tables are read.
template <class Row>
const Row* SpinRow(const std::vector<Row>& rows, double ratio) {
    if (rows.empty()) return nullptr;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (static_cast<double>(rows[i].id) > ratio) return &rows[i - 1];
    return &rows.back();
}

}  // namespace RUVU::config
