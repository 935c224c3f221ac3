// The scriptable board's input and output: what a malformed scenario is told, and the lines a
// scenario prints.
#include "board_fixture.h"

#include <sstream>
#include <utility>

#include "app/BoardInput.h"

namespace {

using namespace board_test;

// Swaps the first occurrence of `replace` in a well-formed scenario for `with`; an empty `replace`
// returns the text as it is. A non-empty `replace` must occur in the text, because otherwise find
// gives npos and std::string::replace throws std::out_of_range.
std::string Valid(const std::string& replace, const std::string& with) {
    std::string text =
        R"({"board": [[0,4,0,8,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]],)"
        R"( "waiting": 4, "gamepower": 0, "shots": [{"column": 1, "next": 4}, {"column": 2}]})";
    if (!replace.empty()) text.replace(text.find(replace), replace.size(), with);
    return text;
}

// One edit for Valid and the complete message it must produce. The table fills the members by
// position, so their order matters.
struct BadCase {
    std::string replace, with, error;
};

TEST(BoardScenario, AMalformedScenarioNamesTheField) {
    // Several edits depend on where the first match falls. The "]]" in the row-count case ties it
    // to the last two rows, which leaves six. The gamepower case also removes the comma, so the
    // text stays JSON and only the member is missing. The large numbers test separate limits:
    // 4611686018427387904 is 2^62 and 2147483648 is 2^31, both powers of two that fail only on the
    // upper bound, while 18446744073709551615 is 2^64-1 and does not fit a signed 64-bit integer
    // at all.
    const BadCase cases[] = {
        {"{\"board\"", "[{\"board\"", "scenario: not JSON"},
        {"[0,0,0,0,0],[0,0,0,0,0]]", "[0,0,0,0,0]]", "board: must be 7 rows"},
        {"[0,4,0,8,0]", "[0,4,0,8]", "board[0]: must be 5 values"},
        {"[0,4,0,8,0],[0,0,0,0,0]", "[0,4,0,8,0],[0,0,0,6,0]", "board[1][3]: 6 is not 0 or a power of two from 2 to 2^30"},
        {"[0,4,0,8,0]", "[0,4,0,\"8\",0]", "board[0][3]: \"8\" is not an integer"},
        {"\"waiting\": 4", "\"waiting\": 3", "waiting: 3 is not a power of two from 2 to 2^30"},
        {"\"waiting\": 4", "\"waiting\": 0", "waiting: 0 is not a power of two from 2 to 2^30"},
        {"\"gamepower\": 0, ", "", "gamepower: missing"},
        {"{\"column\": 2}", "{\"column\": 5}", "shots[1].column: 5 is outside 0 to 4"},
        {"{\"column\": 2}", "{\"column\": -1}", "shots[1].column: -1 is outside 0 to 4"},
        {"{\"column\": 2}", "{}", "shots[1].column: missing"},
        {"[0,4,0,8,0]", "[0,4,0,4611686018427387904,0]",
         "board[0][3]: 4611686018427387904 is not 0 or a power of two from 2 to 2^30"},
        {"\"waiting\": 4", "\"waiting\": 2147483648", "waiting: 2147483648 is not a power of two from 2 to 2^30"},
        {"\"gamepower\": 0", "\"gamepower\": 0, \"gamepowr\": 3", "gamepowr: unknown member"},
        {"{\"column\": 2}", "{\"column\": 0, \"colmn\": 3}", "shots[1].colmn: unknown member"},
        {"\"next\": 4", "\"next\": 12", "shots[0].next: 12 is not a power of two from 2 to 2^30"},
        {"{\"column\": 2}", "{\"column\": 18446744073709551615}",
         "shots[1].column: 18446744073709551615 is outside the 64-bit integers"},
    };
    // The unedited text has to parse, so that a refusal below comes from the edit alone.
    EXPECT_NO_THROW(app::ParseScenario(Valid("", "")));
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.error);
        try {
            app::ParseScenario(Valid(c.replace, c.with));
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const app::ScenarioError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST(BoardScenario, ParsesTheShotsAndTheirNextValues) {
    const app::BoardScenario scenario = app::ParseScenario(Valid("", ""));
    // Indexed by row, then column: the 8 is the fourth value of the top row.
    EXPECT_EQ(scenario.board[0][3], 8);
    EXPECT_EQ(scenario.waiting, 4);
    ASSERT_EQ(scenario.shots.size(), 2u);
    EXPECT_EQ(scenario.shots[0].next, 4);
    EXPECT_EQ(scenario.shots[1].column, 2);
    // A shot without "next" keeps an empty optional instead of a number such as 0.
    EXPECT_FALSE(scenario.shots[1].next.has_value());
}

TEST(BoardScenario, AShotOnALineOfItsOwnIsNamedByItsNumber) {
    // The second argument is the shot's index, which the messages below show as shots[4].
    EXPECT_EQ(app::ParseShot(R"({"column": 3, "next": 8})", 4).next, 8);
    const std::pair<const char*, const char*> refused[] = {
        {R"({"column": 7})", "shots[4].column: 7 is outside 0 to 4"},
        {R"({"column": 1)", "shots[4]: not JSON"},
        {"[1]", "shots[4]: must be an object"},
        {R"({"column": 1, "nxt": 4})", "shots[4].nxt: unknown member"},
    };
    for (const auto& [text, error] : refused) {
        SCOPED_TRACE(text);
        try {
            app::ParseShot(text, 4);
            ADD_FAILURE() << "accepted";
        } catch (const app::ScenarioError& e) {
            EXPECT_EQ(std::string(e.what()), error);
        }
    }
    // The cut starts at the comma before "shots", so the rest is still valid JSON. Leaving the
    // member out is allowed and gives no shots.
    EXPECT_TRUE(app::ParseScenario(Valid(R"(, "shots": [{"column": 1, "next": 4}, {"column": 2}])", "")).shots.empty());
}

// The scenario ends on the line where its outermost value closes, brackets in strings aside; the
// shot lines after it are read one at a time, blank lines skipped.
TEST(BoardInput, ReadsTheScenarioThenOneShotALine) {
    // The inputs cover an escaped quote and brackets inside a string, a leading blank line that is
    // kept, a last line that gains its missing newline, a bare number as the whole scenario, and
    // an array that never closes, which takes the input to its end.
    const struct {
        std::string input, scenario;
        std::vector<std::string> shots;
    } cases[] = {
        {"{\"a\": \"}\\\"]\",\n \"b\": [1]}  \n{\"column\": 1}\n\n  {\"column\": 2}\n",
         "{\"a\": \"}\\\"]\",\n \"b\": [1]}  \n", {"{\"column\": 1}", "  {\"column\": 2}"}},
        {"\n{\"a\": 1}", "\n{\"a\": 1}\n", {}},
        {"5\n{\"column\": 1}\n", "5\n", {"{\"column\": 1}"}},
        {"{\"a\": [1,\n", "{\"a\": [1,\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        std::istringstream in(c.input);
        // Both readers share one stream, so the scenario must be read first: the shot lines start
        // where it stopped.
        EXPECT_EQ(app::ReadScenarioText(in), c.scenario);
        std::vector<std::string> shots;
        while (auto line = app::ReadShotLine(in)) shots.push_back(*line);
        EXPECT_EQ(shots, c.shots);
    }
}

// With the trace, each merge pass prints its groups (cells in the order the search met them) before
// the shot's own line.
TEST(BoardScenario, PrintsATraceLinePerPassThenTheShot) {
    std::vector<std::string> lines;
    // The shot lands at [1,2], under the 8 in column 2, and joins all four 8s. The value doubles
    // once for each cell beyond the first: 8, 16, 32, 64.
    app::RunScenario(Scenario(Board({{0, 8, 8, 0, 0}, {0, 8, 0, 0, 0}}), 8, {{2, 4}}), Options(), true,
                     [&](const nlohmann::ordered_json& line) { lines.push_back(line.dump()); });
    ASSERT_EQ(lines.size(), 2u);
    // Comparing the text checks member order too, since ordered_json dumps members as they were
    // inserted.
    EXPECT_EQ(lines[0], R"({"shot":0,"pass":1,"groups":[{"cells":[[0,1],[1,1],[1,2],[0,2]],"target":[0,2],"value":64}]})");
    EXPECT_EQ(lines[1],
              R"({"shot":0,"column":2,"accepted":true,"board":[[0,0,64,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],)"
              R"([0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]],"combo":1,"maxBlockList":[64],"gameOver":false,"waiting":4,)"
              R"("gamepower":1})");
}

// The same seed replays the same draws: the next values nobody fixed come out the same.
TEST(BoardScenario, TheSeedFixesEveryDraw) {
    // No shot names its next value, so each waiting value after a shot has to be drawn.
    const auto scenario = Scenario(Board({}), 2, {{0, std::nullopt}, {1, std::nullopt}, {2, std::nullopt},
                                                  {3, std::nullopt}, {4, std::nullopt}, {0, std::nullopt}});
    // Each call plays the whole scenario anew with its own Options, so the two runs compared below
    // have only the seed in common.
    auto waits = [&](uint64_t seed) {
        std::vector<int64_t> values;
        for (const auto& shot : app::RunScenario(scenario, Options(seed), false)) values.push_back(shot.waiting);
        return values;
    };
    EXPECT_EQ(waits(11), waits(11));
}

}  // namespace
