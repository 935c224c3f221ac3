/*
 * Wires the board subcommand into the command line and plays what arrives on standard input. The
 * scenario is read and checked whole before a session is started; then its own shots are played,
 * and after them one shot per further input line until the input ends. Results go to standard
 * output as JSON lines, failures to standard error as one line with an exit code.
 */
#include "app/BoardCommand.h"

#include <CLI/CLI.hpp>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <iostream>

#include "app/BoardInput.h"
#include "app/BoardScenario.h"

namespace app {
namespace {

int Fail(const std::string& line, int code) {
    std::fprintf(stderr, "mergeup: board: %s\n", line.c_str());
    return code;
}

}  // namespace

CLI::App* AddBoardCommand(CLI::App& cli, BoardOptions& options) {
    CLI::App* board = cli.add_subcommand("board", "Play a board scenario from standard input, one JSON line per shot");
    board->add_option("--seed", options.seed, "Fixes every random draw");
    board->add_flag("--trace", options.trace, "Also a line per merge pass: its groups, merge cells and values");
    board->add_flag("--money", options.money, "Play with the money features on");
    board->add_option("--assets", options.assets, "Folder of the game's assets");
    board->add_flag("--log", options.log, "Debug logging (to standard error)");
    return board;
}

int RunBoard(const BoardOptions& options) {
    BoardScenario scenario;
    try {
        scenario = ParseScenario(ReadScenarioText(std::cin));
    } catch (const ScenarioError& e) {
        return Fail(e.what(), 2);
    }
    BoardSessionOptions session;
    session.seed = options.seed;
    session.money = options.money;
    session.assetsDir = options.assets;
    session.log = options.log;
    try {
        // Each line is out before the next shot is read: whoever writes the shots may wait for it.
        ScenarioPlay play(scenario, session, options.trace,
                          [](const nlohmann::ordered_json& line) { std::cout << line.dump() << std::endl; });
        for (const BoardShot& shot : scenario.shots) play.Play(shot);
        std::size_t played = scenario.shots.size();
        // Numbering goes on where the scenario's own shots stopped: after a list of 3, the first
        // line read is named shots[3] if it is refused. A malformed line ends the run with 2,
        // after the lines of the earlier shots have been printed.
        for (auto line = ReadShotLine(std::cin); line; line = ReadShotLine(std::cin)) play.Play(ParseShot(*line, played++));
    } catch (const ScenarioError& e) {
        return Fail(e.what(), 2);
    } catch (const std::exception& e) {
        std::cout.flush();
        return Fail(e.what(), 1);
    }
    return 0;
}

}  // namespace app
