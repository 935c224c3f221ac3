#pragma once
// Board scenarios played through the same runner as `mergeup board`: boards are given row by row
// from the top (missing rows are empty) and compared whole.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/BoardScenario.h"

namespace board_test {

using app::BoardValues;
using Row = std::array<int64_t, 5>;

inline BoardValues Board(std::initializer_list<Row> rows) {
    BoardValues board{};
    std::size_t i = 0;
    for (const Row& row : rows) board[i++] = row;
    return board;
}

// A board as rows of numbers, so a failing comparison shows both boards.
inline std::string Show(const BoardValues& board) {
    std::string text = "\n";
    for (const auto& row : board) {
        for (int64_t v : row) text += std::to_string(v) + "\t";
        text += "\n";
    }
    return text;
}

struct Shot {
    int column;
    std::optional<int64_t> next = 2;
};

inline app::BoardScenario Scenario(const BoardValues& board, int64_t waiting, const std::vector<Shot>& shots,
                                   int gamepower = 0) {
    app::BoardScenario scenario;
    scenario.board = board;
    scenario.waiting = waiting;
    scenario.gamepower = gamepower;
    for (const Shot& shot : shots) scenario.shots.push_back({shot.column, shot.next});
    return scenario;
}

inline app::BoardSessionOptions Options(uint64_t seed = 7) {
    app::BoardSessionOptions options;
    options.seed = seed;
    return options;
}

inline std::vector<app::ShotResult> Play(const BoardValues& board, int64_t waiting, const std::vector<Shot>& shots,
                                         int gamepower = 0) {
    return app::RunScenario(Scenario(board, waiting, shots, gamepower), Options(), false);
}

// The merge cells of every group of every pass, in order, as [row, column].
inline std::vector<std::array<int, 2>> MergeCells(const BoardValues& board, int64_t waiting, int column) {
    std::vector<std::array<int, 2>> cells;
    app::RunScenario(Scenario(board, waiting, {{column}}), Options(), true, [&](const nlohmann::ordered_json& line) {
        if (!line.contains("pass")) return;
        for (const auto& group : line["groups"]) cells.push_back(group["target"].get<std::array<int, 2>>());
    });
    return cells;
}

// A six-row board with no two equal neighbours: level 1 + (2 row + column) mod 9.
inline BoardValues Crowded() {
    BoardValues board{};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 5; ++j) board[i][j] = int64_t{1} << (1 + (2 * i + j) % 9);
    return board;
}

}  // namespace board_test
