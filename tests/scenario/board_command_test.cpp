// `mergeup board` as testers run it: a scenario on standard input, one JSON line per shot on
// standard output, a malformed scenario refused with exit code 2 and the field it got wrong.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TestApp.h"

namespace {

struct Outcome {
    // Stays -1 unless the command ends by itself; a run killed by a signal reports -1 as well, so
    // it cannot pass for a real exit code.
    int exitCode = -1;
    std::vector<std::string> out;
    std::string err;
};

Outcome Board(const std::string& scenario, const std::string& args = "") {
    testing_support::TempDir dir("board-command");
    // The temporary stream closes at the end of this statement, so the scenario is fully written
    // before the shell opens it.
    std::ofstream(dir.path() / "in.json") << scenario;
    const std::string cmd = std::string(MERGEUP_BINARY) + " board " + args + " < " + (dir.path() / "in.json").string() +
                            " > " + (dir.path() / "out").string() + " 2> " + (dir.path() / "err").string();
    const int status = std::system(cmd.c_str());
    Outcome run;
    // std::system returns a wait status, not the exit code, which has to be extracted from it.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream out(dir.path() / "out");
    for (std::string line; std::getline(out, line);) run.out.push_back(line);
    std::stringstream err;
    err << std::ifstream(dir.path() / "err").rdbuf();
    run.err = err.str();
    return run;
}

// Seven rows of five columns, which is where the range 0 to 4 in the error message comes from.
const char* kBoard = R"([[0,4,0,8,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]])";

TEST(BoardCommand, PrintsOneLinePerShot) {
    const Outcome run = Board(std::string(R"({"board": )") + kBoard +
                          R"(, "waiting": 4, "gamepower": 0, "shots": [{"column": 1, "next": 8}, {"column": 3}]})",
                          "--seed 5");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.out.size(), 2u);
    const auto first = nlohmann::json::parse(run.out[0]);
    EXPECT_EQ(first["shot"], 0);
    // The waiting 4 is shot into column 1 and merges with the 4 there into 8. The given next, 8,
    // then waits, and in column 3 it merges with the 8 into 16.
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

// Shots may follow the scenario one a line: the same game, the same lines.
TEST(BoardCommand, ShotsOnLinesOfTheirOwnPlayAsTheScenariosShots) {
    const std::string start = std::string(R"({"board": )") + kBoard + R"(, "waiting": 4, "gamepower": 0)";
    const Outcome listed = Board(start + R"(, "shots": [{"column": 1, "next": 8}, {"column": 3}, {"column": 0}]})", "--seed 5 --trace");
    const Outcome lines = Board(start + R"(, "shots": [{"column": 1, "next": 8}]})" + "\n{\"column\": 3}\n\n{\"column\": 0}\n",
                                "--seed 5 --trace");
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    ASSERT_EQ(lines.exitCode, 0) << lines.err;
    EXPECT_EQ(lines.out, listed.out);
    EXPECT_EQ(Board(start + "}\n{\"column\": 1, \"next\": 8}\n{\"column\": 3}\n{\"column\": 0}", "--seed 5 --trace").out,
              listed.out);
}

// A shot line is read only once the line before it was answered, so whoever writes the shots can
// choose each from the board the last one left.
TEST(BoardCommand, AnswersEachShotLineBeforeTheInputEnds) {
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
        execl(MERGEUP_BINARY, MERGEUP_BINARY, "board", "--seed", "5", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    FILE* answers = fdopen(out[0], "r");
    const auto answer = [&] {
        // Long enough for any machine, short of hanging the suite when no answer comes.
        pollfd ready{out[0], POLLIN, 0};
        if (poll(&ready, 1, 60000) != 1) return std::string("no answer");
        char line[4096] = "";
        return std::string(fgets(line, sizeof line, answers) ? line : "end of output");
    };
    const std::string start = std::string(R"({"board": )") + kBoard + R"(, "waiting": 4, "gamepower": 0})" + "\n";
    for (const std::string& shot : {start + R"({"column": 1, "next": 8})" + "\n", std::string(R"({"column": 3})") + "\n"}) {
        ASSERT_EQ(write(in[1], shot.data(), shot.size()), static_cast<ssize_t>(shot.size()));
        const std::string line = answer();
        ASSERT_NE(line.find("\"accepted\":true"), std::string::npos) << line;
    }
    close(in[1]);
    EXPECT_EQ(answer(), "end of output");
    fclose(answers);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A bad shot line ends the game there: the shots before it were played and printed.
TEST(BoardCommand, AMalformedShotLineEndsWithCodeTwoAfterTheShotsBeforeIt) {
    const Outcome run = Board(std::string(R"({"board": )") + kBoard +
                              R"(, "waiting": 4, "gamepower": 0, "shots": [{"column": 1}]})" + "\n{\"column\": 2}\n{\"colmn\": 2}\n{\"column\": 3}\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out.size(), 2u);
    EXPECT_EQ(run.err, "mergeup: board: shots[2].colmn: unknown member\n");
}

TEST(BoardCommand, AMalformedScenarioEndsWithCodeTwoNamingTheField) {
    const Outcome run = Board(std::string(R"({"board": )") + kBoard +
                          R"(, "waiting": 4, "gamepower": 0, "shots": [{"column": 5}]})");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty());
    // Compares all of standard error, so an extra line of output fails the test too.
    EXPECT_EQ(run.err, "mergeup: board: shots[0].column: 5 is outside 0 to 4\n");
}

}  // namespace
