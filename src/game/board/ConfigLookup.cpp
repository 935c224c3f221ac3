/*
 * Finds the configuration and the generation row for a board's largest value. `CreatRow` relies on
 * `CreatRowIndex`, and both read through `Core`. Static empty objects stand in for absent data, so
 * the returned references stay valid.
 */
#include "game/board/ConfigLookup.h"

#include "frame/utils/GameUtlis.h"
#include "sdk/ab/CoreDataPresenter.h"

namespace RUVU::config {

const Quarn::GameCoreConfig& Core() {
    static const Quarn::GameCoreConfig empty;
    const Quarn::GameCoreConfig* config = Quarn::CoreDataPresenter::GameCoreConfig();
    return config ? *config : empty;
}

// A missing limit counts as no progress rather than dividing by zero.
double Ratio(double balance, int limit) { return limit > 0 ? balance / limit * 10000 : 0; }

std::size_t CreatRowIndex(int64_t maxblock, bool* matched) {
    const auto& rows = Core().blockCreatConfig;
    const int64_t level = KXBASE::GameUtlis::ExpToLog(maxblock);
    // Searching backwards lets the last duplicate win: with levels 1, 2, 2, level 2 gives index 2.
    for (std::size_t i = rows.size(); i-- > 0;) {
        if (rows[i].level == level) {
            if (matched) *matched = true;
            return i;
        }
    }
    if (matched) *matched = false;
    return 0;
}

const Quarn::BlockCreatConfig& CreatRow(int64_t maxblock) {
    static const Quarn::BlockCreatConfig empty;
    const auto& rows = Core().blockCreatConfig;
    const std::size_t index = CreatRowIndex(maxblock);
    // Index 0 is also the fallback for an empty table, hence the bounds check.
    return index < rows.size() ? rows[index] : empty;
}

}  // namespace RUVU::config
