/*
 * Turns player rows into the two CSV files and back, and computes the rank percentile used for the
 * report. Writers and ReadRows share one layout, the player number followed by the values in
 * Column order, so a change to one needs the same change in the other. A target never reached is
 * written as an empty cell and comes back as -1.
 */
#include "ops/sim/PlayerRow.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace ops {
namespace {

// Splits at commas with no quoting, so two commas in a row make an empty cell, which reads as -1
// in whichever column it stands.
std::vector<int64_t> Numbers(const std::string& line, std::size_t count, const std::string& where) {
    std::vector<int64_t> numbers;
    std::vector<std::string> cells(1);
    for (char c : line) {
        if (c == ',') cells.emplace_back();
        else cells.back() += c;
    }
    for (const std::string& cell : cells) {
        std::size_t used = 0;
        try {
            numbers.push_back(cell.empty() ? -1 : std::stoll(cell, &used));
        } catch (const std::exception&) {
            // No cell has this length, so a failed conversion ends in the throw below, as does a
            // half-read cell such as "12x", where `used` is 2 of 3.
            used = std::string::npos;
        }
        if (!cell.empty() && used != cell.size()) throw std::runtime_error(where + ": \"" + cell + "\" is not a number");
    }
    if (numbers.size() != count) throw std::runtime_error(where + ": " + std::to_string(numbers.size()) +
                                                          " cells instead of " + std::to_string(count));
    return numbers;
}

std::string Cell(Column column, int64_t value) {
    const bool reach = column == ShotsTo512 || column == ShotsTo2048 || column == ShotsTo4K;
    return reach && value < 0 ? "" : std::to_string(value);
}

}  // namespace

int64_t Percentile(std::vector<int64_t> values, int p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Five values at p 90 give ceil(4.5) = 5, the largest, and at p 10 ceil(0.5) = 1, the
    // smallest. A p of 0 gives rank 0, which is lifted to 1 so the index stays inside the vector.
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

const std::array<const char*, ColumnCount>& ColumnNames() {
    // The position of a name is its Column value, so both lists must change together.
    static const std::array<const char*, ColumnCount> names = {
        "shots", "games_lost", "highest_block", "gold", "diamonds", "props_level_up", "props_lightning",
        "props_rainbow", "offered_new_block", "offered_diamonds", "offered_gold", "offered_skin", "offered_spin",
        "taken_new_block", "taken_diamonds", "taken_gold", "taken_skin", "taken_spin", "taken_revive", "videos",
        "spins", "shots_to_512", "shots_to_2048", "shots_to_4K"};
    return names;
}

void WritePlayersHeader(std::ostream& out) {
    out << "player";
    for (const char* name : ColumnNames()) out << ',' << name;
    out << '\n';
}

void WritePlayer(std::ostream& out, const PlayerRow& row) {
    out << row.player;
    for (std::size_t c = 0; c < ColumnCount; ++c) out << ',' << Cell(static_cast<Column>(c), row.values[c]);
    out << '\n';
}

void WriteBalancesHeader(std::ostream& out) { out << "player,shot,gold,diamonds_x100\n"; }

void WriteBalances(std::ostream& out, const PlayerRow& row) {
    for (const BalancePoint& p : row.balances)
        out << row.player << ',' << p.shot << ',' << p.gold << ',' << p.diamondCents << '\n';
}

std::vector<PlayerRow> ReadRows(std::istream& players, std::istream& balances, const std::string& where) {
    // The map puts the rows in player order whatever the order of the lines, and its emplace
    // exposes a player listed twice.
    std::map<int64_t, PlayerRow> rows;
    std::string line;
    std::getline(players, line);
    for (int number = 2; std::getline(players, line); ++number) {
        const auto cells = Numbers(line, ColumnCount + 1, where + "/players.csv:" + std::to_string(number));
        PlayerRow row;
        row.player = cells[0];
        std::copy(cells.begin() + 1, cells.end(), row.values.begin());
        if (!rows.emplace(row.player, row).second)
            throw std::runtime_error(where + "/players.csv:" + std::to_string(number) + ": player " +
                                     std::to_string(row.player) + " twice");
    }
    std::getline(balances, line);
    for (int number = 2; std::getline(balances, line); ++number) {
        const auto cells = Numbers(line, 4, where + "/balances.csv:" + std::to_string(number));
        // Points attach to rows already read, so the players' stream has to be read to its end
        // first.
        const auto found = rows.find(cells[0]);
        if (found == rows.end())
            throw std::runtime_error(where + "/balances.csv:" + std::to_string(number) + ": no such player");
        found->second.balances.push_back({cells[1], cells[2], cells[3]});
    }
    std::vector<PlayerRow> ordered;
    for (auto& [player, row] : rows) ordered.push_back(std::move(row));
    return ordered;
}

}  // namespace ops
