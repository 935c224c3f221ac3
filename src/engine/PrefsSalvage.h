#pragma once
// Reading what is still readable out of a damaged preference database.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/PrefsSql.h"

namespace engine::prefs {

struct Salvage {
    std::unordered_map<std::string, std::string> rows;  // every row that could be read whole
    std::vector<std::string> lost;  // keys the key index names but whose rows could not be read
    bool rowsWhole = true;          // the table read to its end without an error
    bool keysKnown = false;         // the key index read to its end, so `lost` is complete
};

Salvage SalvageRows(sqlite3* db);
// One phrase for the error line: how much was kept and what was lost.
std::string Describe(const Salvage& salvage);

}  // namespace engine::prefs
