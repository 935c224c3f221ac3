#pragma once
// One bot player's results: a row of players.csv, and the balances it passed through.
#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace ops {

// The columns of players.csv after "player", in order; every one an integer.
enum Column : std::size_t {
    Shots, GamesLost, HighestBlock, Gold, Diamonds, PropsLevelUp, PropsLightning, PropsRainbow,
    OfferedNewBlock, OfferedDiamonds, OfferedGold, OfferedSkin, OfferedSpin,
    TakenNewBlock, TakenDiamonds, TakenGold, TakenSkin, TakenSpin, TakenRevive,
    Videos, Spins, ShotsTo512, ShotsTo2048, ShotsTo4K, ColumnCount
};

// The award kinds, as offered and as taken with a video.
inline constexpr std::array<const char*, 5> kAwardKinds = {"new_block", "diamonds", "gold", "skin", "spin"};

const std::array<const char*, ColumnCount>& ColumnNames();

// Gold and diamonds after a number of shots; gold in coins, diamonds in hundredths.
struct BalancePoint {
    int64_t shot = 0;
    int64_t gold = 0;
    int64_t diamondCents = 0;
};

struct PlayerRow {
    int64_t player = 0;
    std::array<int64_t, ColumnCount> values{};   // -1 in a ShotsTo column: never reached
    std::vector<BalancePoint> balances;
};

// players.csv and balances.csv: a header line, then one line per player (per point).
void WritePlayersHeader(std::ostream& out);
void WritePlayer(std::ostream& out, const PlayerRow& row);
void WriteBalancesHeader(std::ostream& out);
void WriteBalances(std::ostream& out, const PlayerRow& row);

// Nearest rank: the value at or below which p percent of `values` lie (0 for none).
int64_t Percentile(std::vector<int64_t> values, int p);

// Reads both files back into rows ordered by player; throws std::runtime_error naming the line.
std::vector<PlayerRow> ReadRows(std::istream& players, std::istream& balances, const std::string& where);

}  // namespace ops
