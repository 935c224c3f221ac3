// `mergeup board` as testers run it: a scenario on standard input, one JSON line per shot on
// standard output, a malformed scenario refused with exit code 2 and the field it got wrong.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TestApp.h"

namespace {

struct Outcome {
    int exitCode = -1;
    std::vector<std::string> out;
    std::string err;
};

Outcome Board(const std::string& scenario, const std::string& args = "") {
    testing_support::TempDir dir("board-command");
    std::ofstream(dir.path() / "in.json") << scenario;
    const std::string cmd = std::string(MERGEUP_BINARY) + " board " + args + " < " + (dir.path() / "in.json").string() +
                            " > " + (dir.path() / "out").string() + " 2> " + (dir.path() / "err").string();
    const int status = std::system(cmd.c_str());
    Outcome run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream out(dir.path() / "out");
    for (std::string line; std::getline(out, line);) run.out.push_back(line);
    std::stringstream err;
    err << std::ifstream(dir.path() / "err").rdbuf();
    run.err = err.str();
    return run;
}

const char* kBoard = R"([[0,4,0,8,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]])";

TEST(BoardCommand, PrintsOneLinePerShot) {
    const Outcome run = Board(std::string(R"({"board": )") + kBoard +
                          R"(, "waiting": 4, "gamepower": 0, "shots": [{"column": 1, "next": 8}, {"column": 3}]})",
                          "--seed 5");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.out.size(), 2u);
    const auto first = nlohmann::json::parse(run.out[0]);
    EXPECT_EQ(first["shot"], 0);
    EXPECT_EQ(first["board"][0], nlohmann::json::parse("[0,8,0,8,0]"));
    EXPECT_EQ(first["waiting"], 8);
    const auto second = nlohmann::json::parse(run.out[1]);
    EXPECT_EQ(second["board"][0], nlohmann::json::parse("[0,8,0,16,0]"));
    EXPECT_EQ(second["combo"], 1);
}

// Column 0's row 5 holds an 8, so the 16 waiting cannot go there. The refused shot's `next` is a value
// the game never draws, so it shows wherever it lands.
TEST(BoardCommand, ARefusedShotChangesNothingNotEvenTheValueThatWaitsNext) {
    const std::string board = R"({"board": [[2,0,0,0,0],[4,0,0,0,0],[2,0,0,0,0],[4,0,0,0,0],[2,0,0,0,0],[8,0,0,0,0],)"
                              R"([0,0,0,0,0]], "waiting": 16, "gamepower": 0, "shots": )";
    const Outcome refused = Board(board + R"([{"column": 0, "next": 1073741824}, {"column": 2}]})", "--seed 5");
    const Outcome plain = Board(board + R"([{"column": 2}]})", "--seed 5");
    ASSERT_EQ(refused.exitCode, 0) << refused.err;
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_EQ(refused.out.size(), 2u);
    ASSERT_EQ(plain.out.size(), 1u);
    const auto first = nlohmann::json::parse(refused.out[0]);
    EXPECT_FALSE(first["accepted"]);
    EXPECT_EQ(first["waiting"], 16);
    auto after = nlohmann::json::parse(refused.out[1]);
    EXPECT_TRUE(after["accepted"]);
    EXPECT_NE(after["waiting"], 1073741824);
    after["shot"] = 0;
    EXPECT_EQ(after, nlohmann::json::parse(plain.out[0]));
}

TEST(BoardCommand, AMalformedScenarioEndsWithCodeTwoNamingTheField) {
    const Outcome run = Board(std::string(R"({"board": )") + kBoard +
                          R"(, "waiting": 4, "gamepower": 0, "shots": [{"column": 5}]})");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, "mergeup: board: shots[0].column: 5 is outside 0 to 4\n");
}

}  // namespace
