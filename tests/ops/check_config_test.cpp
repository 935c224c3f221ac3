// The configuration checks as an operator meets them: the shipped files pass, and each kind of
// mistake in an edited copy is named by its JSON pointer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ops/AdConfigCheck.h"
#include "ops/CheckConfig.h"
#include "ops/LanguageCheck.h"
#include "ops_command.h"
#include "presenter/util/Base64.h"
#include "sdk/ab/CoreConfigCheck.h"
#include "sdk/ab/GameCoreConfig.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the configuration checks on the shipped JSON files and on copies with mistakes put in.
// Shipped() parses a file, Edited() patches the copy, and ExpectProblem() looks for the resulting
// problem by pointer and text. The same rules are reached at several levels: the check functions
// directly, the line output for a file or text, the exit code, the command run as a process, and
// the game's own ShapeError. The edits address shipped entries by index and some expected texts
// quote shipped values, so reordering or resizing those tables means adjusting the cases here.
fs::path Assets() { return testing_support::SourceDir() / "assets"; }

// Parses from disk on each call, so one case's edit cannot reach another. A missing file makes the
// parser throw, which fails the test instead of yielding an empty document.
json Shipped(const std::string& file) {
    std::ifstream in(Assets() / file);
    return json::parse(in);
}

// The edited copy: one JSON patch operation on a shipped file.
json Edited(const std::string& file, const std::string& op, const std::string& path, const json& value = nullptr) {
    // A patch that removes or replaces a path the document does not have throws, so a case whose
    // target has gone from the shipped file fails rather than testing nothing.
    json operation = {{"op", op}, {"path", path}};
    // In JSON patch a remove carries no value, while add and replace require one.
    if (op != "remove") operation["value"] = value;
    // patch() returns a changed copy and expects an array of operations, even for a single one.
    return Shipped(file).patch(json::array({operation}));
}

// One edited document and the problem it must raise. The pointer has to match exactly, while the
// text only has to occur somewhere in the message.
struct Case {
    const char* name;
    json document;
    std::string pointer;
    std::string what;   // a part of the problem's text
};

// Passes when a single problem has both the pointer and the text. Further problems are tolerated,
// since one edit can break several rules; the exact number of lines is checked elsewhere, through
// CheckConfigText.
void ExpectProblem(const Quarn::ConfigProblems& problems, const Case& c) {
    bool found = false;
    for (const auto& p : problems) found |= p.pointer == c.pointer && p.what.find(c.what) != std::string::npos;
    // Collects everything that was reported, so a failure shows what the checker said instead.
    std::string all;
    for (const auto& p : problems) all += "\n  " + p.pointer + ": " + p.what;
    EXPECT_TRUE(found) << c.name << ": no \"" << c.what << "\" at " << c.pointer << "; got:" << all;
}

TEST(CheckConfig, TheShippedFilesPass) {
    for (const char* file : {"jsonmeta/game_core_config.json", "SdkConfigure.json", "jsonmeta/language_config.json"}) {
        const ops::FileCheck check = ops::CheckConfigFile(Assets() / file, Assets());
        EXPECT_TRUE(check.readable) << file;
        EXPECT_TRUE(check.lines.empty()) << file << ": " << (check.lines.empty() ? "" : check.lines[0]);
    }
    // No file is named here, only the assets folder, and the run must still end with 0.
    EXPECT_EQ(ops::RunCheckConfig({{}, Assets().string()}), 0);
}

TEST(CheckConfig, NumericConfigurationMistakes) {
    const std::string f = "jsonmeta/game_core_config.json";
    // When tables depend on each other, the problem is reported at the one that needs the entries,
    // not at the one cut short: removing diamondStepConfig/4 leaves 4 steps, and the pointer is
    // /diamondConfig/0/weights with its 5. The sixteen zeros for creatblock keep its length right,
    // so that the sum is what breaks. Levels must rise strictly: a 2 after a 3 is refused.
    const Case cases[] = {
        {"missing", Edited(f, "remove", "/miscelConfig/gold_limit"), "/miscelConfig/gold_limit", "missing member"},
        {"unknown", Edited(f, "add", "/blockRulesConfig/0/colour", 3), "/blockRulesConfig/0/colour", "unknown member"},
        {"type", Edited(f, "replace", "/blockRulesConfig/0/name", 5), "/blockRulesConfig/0/name",
         "an integer where a text belongs"},
        {"decimal for an integer", Edited(f, "replace", "/blockCreatConfig/0/reset", 1.5), "/blockCreatConfig/0/reset",
         "a number where an integer belongs"},
        {"keyed table", Edited(f, "add", "/redeems/redeemList/2/price", 1), "/redeems/redeemList/2/price",
         "unknown member"},
        {"levels", Edited(f, "replace", "/blockCreatConfig/3/level", 2), "/blockCreatConfig/3/level",
         "is not above the previous 3"},
        {"brackets", Edited(f, "replace", "/diamondConfig/2/count", 0), "/diamondConfig/2/count", "not above"},
        {"empty table", Edited(f, "replace", "/goldCombineConfig", json::array()), "/goldCombineConfig", "is empty"},
        {"negative weight", Edited(f, "replace", "/goldConfig/0/weights/1", -5), "/goldConfig/0/weights/1",
         "is negative"},
        {"no positive sum", Edited(f, "replace", "/blockCreatConfig/0/creatblock", json(std::vector<int>(16, 0))),
         "/blockCreatConfig/0/creatblock", "no positive sum"},
        {"short steps", Edited(f, "remove", "/diamondStepConfig/4"), "/diamondConfig/0/weights",
         "5 entries but diamondStepConfig has only 4"},
        {"short candidates", Edited(f, "remove", "/block/15"), "/blockCreatConfig/0/creatblock",
         "16 entries but block has only 15"},
        {"short prop weights", Edited(f, "remove", "/propConfig/1/weights/3"), "/blockPropConfig",
         "4 entries but propConfig/1/weights has only 3"},
        {"short spin amounts", Edited(f, "remove", "/spinGoldHeadConfig/0"), "/spinGoldConfig/0/weight", "only 4"},
        {"wheel kind", Edited(f, "replace", "/spinItemConfig/type/0", "coin"), "/spinItemConfig/type/0",
         "not gold, diomd or skin"},
        {"probability", Edited(f, "replace", "/skinCombineConfig/0/probability", 1.5),
         "/skinCombineConfig/0/probability", "outside 0 to 1"},
        {"limit", Edited(f, "replace", "/miscelConfig/diamond_limit", 0), "/miscelConfig/diamond_limit", "above 0"},
    };
    for (const Case& c : cases) ExpectProblem(Quarn::CheckGameCoreConfig(c.document), c);
}

// Values of the right type that would still break the game, each named by its line; several problems of
// one file, of shape and of rules, are all named in one pass.
TEST(CheckConfig, EachTableThatBreaksTheGameIsNamedByItsLines) {
    struct FileCase {
        const char* name;
        // The JSON patch operations, applied in order, so one case can put in several mistakes.
        json patch;
        std::vector<std::string> lines;   // each the start of one line after "FILE: "
    };
    // Builds one replace operation; a case lists as many as it needs.
    const auto replace = [](const std::string& path, const json& value) {
        return json{{"op", "replace"}, {"path", path}, {"value", value}};
    };
    // A redeem entry that is put under key 9 while its id says 10, so that the mismatch is the one
    // line expected.
    const json ten = {{"id", 10}, {"outType", 1}, {"rewardVal", 5}, {"collectTarget", 10}, {"index", 5}};
    // Some rules join two places: a reward of 100000 times a scale of 1e15 makes 1e20, and
    // probabilities of 0.8 and 0.5 add up to 1.3, above 1. Skin ids follow their position, so
    // index 2 must hold id 3 and index 0 id 1. The last case mixes wrong types, a number out of
    // range and broken rules, and expects all six lines from one run.
    const FileCase cases[] = {
        {"free entry", {replace("/redeems/redeemList/2/collectTarget", 0)},
         {"/redeems/redeemList/2/collectTarget: 0 is not above 0"}},
        {"key and id", {{{"op", "add"}, {"path", "/redeems/redeemList/9"}, {"value", ten}}},
         {"/redeems/redeemList/9/id: 10 is not the entry's key 9"}},
        {"entry kind", {replace("/redeems/redeemList/2/outType", 7)},
         {"/redeems/redeemList/2/outType: 7 is not 1 (gold), 2 (diamonds) or 3 (task)"}},
        {"negative payout", {replace("/redeems/redeemList/4/rewardVal", -50)},
         {"/redeems/redeemList/4/rewardVal: is negative"}},
        {"negative scale", {replace("/redeems/scales/2", -2)}, {"/redeems/scales/2: -2 is negative"}},
        {"payout too large", {replace("/redeems/scales/1", 1e15), replace("/redeems/redeemList/4/rewardVal", 100000)},
         {"/redeems/redeemList/4/rewardVal: times 1e+15 at /redeems/scales/1 is more than a payout counts"}},
        {"negative chips", {replace("/skinChip/rewardCountList/1", -20000)},
         {"/skinChip/rewardCountList/1: -20000 is not above 0"}},
        {"no need", {replace("/skinChip/gameML/0/collectChip", 0)}, {"/skinChip/gameML/0/collectChip: 0 is not above 0.1"}},
        {"negative need", {replace("/skinChip/gameML/1/collectChip", -5)},
         {"/skinChip/gameML/1/collectChip: -5 is not above 0.1"}},
        {"need too large", {replace("/skinChip/gameML/2/collectChip", 1e15)},
         {"/skinChip/gameML/2/collectChip: 1e+15 chips are more atoms than 64 bits count"}},
        {"twice the same skin", {replace("/skinChip/gameFF/2/id", 2)}, {"/skinChip/gameFF/2/id: 2 is not 3"}},
        {"skin 0", {replace("/skinChip/gameRB/0/id", 0)}, {"/skinChip/gameRB/0/id: 0 is not 1"}},
        {"no chance left for gold", {replace("/skinCombineConfig/0/probability", 0.8)},
         {"/skinCombineConfig/0/probability: 0.8 with 0.5 at /diamondCombineConfig/0/probability is above 1"}},
        {"a type problem and rules",
         {replace("/blockRulesConfig/0/name", 5), replace("/redeems/redeemList/3/outType", "2"),
          replace("/redeems/redeemList/2/collectTarget", 0), replace("/skinChip/gameML/0/level", 1),
          replace("/skinChip/gameML/1/id", 1), replace("/miscelConfig/gold_limit", 3000000000)},
         {"/blockRulesConfig/0/name: an integer where a text belongs",
          "/redeems/redeemList/3/outType: a text where an integer belongs",
          "/skinChip/gameML/0/level: an integer where a text belongs",
          "/miscelConfig/gold_limit: 3000000000 is outside", "/redeems/redeemList/2/collectTarget: 0 is not above 0",
          "/skinChip/gameML/1/id: 1 is not 2"}},
    };
    for (const FileCase& c : cases) {
        // Goes back to text, so the edited copy passes through the parser as a file's content
        // would.
        const std::string text = Shipped("jsonmeta/game_core_config.json").patch(c.patch).dump(1);
        const ops::FileCheck check = ops::CheckConfigText("edited.json", text, Assets());
        std::string all;
        for (const auto& line : check.lines) all += "\n  " + line;
        // Unlike ExpectProblem, this count also fails on extra lines, so an edit must not set off
        // follow-up reports.
        EXPECT_EQ(check.lines.size(), c.lines.size()) << c.name << ":" << all;
        for (const std::string& line : c.lines) {
            // rfind from position 0 tests for a prefix: the line must start with the file name and
            // the expected text, and whatever follows is left open.
            const bool found = std::any_of(check.lines.begin(), check.lines.end(),
                                           [&](const std::string& l) { return l.rfind("edited.json: " + line, 0) == 0; });
            EXPECT_TRUE(found) << c.name << ": no line " << line << "; got:" << all;
        }
    }
}

TEST(CheckConfig, AJsonSyntaxErrorNamesItsLineAndColumn) {
    // The third line is two spaces, "block", a colon, a space and [2 4]: the bracket stands in
    // column 12, the 2 in 13 and the 4 in 15. The 4 is where the parser wanted a comma or a
    // closing bracket.
    const std::string text = "{\n  \"version\": 1,\n  \"block\": [2 4]\n}";
    const ops::FileCheck check = ops::CheckConfigText("edited.json", text, Assets());
    EXPECT_FALSE(check.readable);
    ASSERT_EQ(check.lines.size(), 1u);
    EXPECT_NE(check.lines[0].find("edited.json: not JSON: parse error at line 3, column 15"), std::string::npos)
        << check.lines[0];
}

// Numbers read into a member that cannot hold them: converting them would be undefined or wrap.
TEST(CheckConfig, NumbersOutsideTheirMembersRange) {
    const std::string f = "jsonmeta/game_core_config.json";
    // 3.3e89 is refused by its type, because it is read as a floating-point number; 3000000000 is
    // an integer and fails on range. -2147483649 lies one below the smallest int. The int64 case
    // is parsed from text to get 2^64 - 1 as an unsigned number. 1e39 is above the largest float,
    // about 3.4e38, and 4294967296 is 2^32, which would become 0 if cut to 32 bits.
    const Case cases[] = {
        {"double for an int", Edited(f, "replace", "/miscelConfig/gold_limit", 3.3e89), "/miscelConfig/gold_limit",
         "a number where an integer belongs"},
        {"above int", Edited(f, "replace", "/miscelConfig/gold_limit", 3000000000), "/miscelConfig/gold_limit",
         "3000000000 is outside -2147483648 to 2147483647"},
        {"below int", Edited(f, "replace", "/goldConfig/0/weights/1", -2147483649), "/goldConfig/0/weights/1",
         "is outside -2147483648 to 2147483647"},
        {"above int64", Edited(f, "replace", "/block/0", json::parse("18446744073709551615")), "/block/0",
         "is outside -9223372036854775808 to 9223372036854775807"},
        {"above float", Edited(f, "replace", "/skinChip/gameML/0/collectChip", 1e39), "/skinChip/gameML/0/collectChip",
         "outside the range of a float"},
        {"keyed table", Edited(f, "replace", "/redeems/redeemList/1/id", 4294967296), "/redeems/redeemList/1/id",
         "is outside -2147483648"},
    };
    for (const Case& c : cases) ExpectProblem(Quarn::CheckGameCoreConfig(c.document), c);
}

TEST(CheckConfig, AdvertConfigurationMistakes) {
    const std::string f = "SdkConfigure.json";
    json twice = Shipped(f);
    // Appends a copy of entry 1 behind entries 0 to 12, so the duplicate is reported at index 13,
    // the later of the two.
    twice["AdConfigures"].push_back(twice["AdConfigures"][1]);
    // A missing placement has no entry to point at, so it is reported at /AdConfigures itself, and
    // so is one of the wrong kind. Filters that share a record have to agree: changing
    // DefaultContent in entry 8 alone puts it at odds with entry 7, and the message names both.
    const Case cases[] = {
        {"kind name", Edited(f, "replace", "/AdConfigures/0/AdFilterConfigures/0/SdkFilterConfigureType", "Daily"),
         "/AdConfigures/0/AdFilterConfigures/0/SdkFilterConfigureType", "unknown SdkFilterConfigureType: Daily"},
        {"missing", Edited(f, "remove", "/AdConfigures/2/AdCountConfigures/0/MaxCount"),
         "/AdConfigures/2/AdCountConfigures/0/MaxCount", "missing member"},
        {"placement the game shows", Edited(f, "remove", "/AdConfigures/12"), "/AdConfigures", "no placement fl_5"},
        {"placement of the wrong kind", Edited(f, "replace", "/AdConfigures/1/SdkAdConfigureType", "Full"),
         "/AdConfigures", "placement ji_0 must be Reward"},
        {"twice", twice, "/AdConfigures/13/StatictKey", "configured twice"},
        {"shared record", Edited(f, "replace", "/AdConfigures/8/AdFilterConfigures/0/DefaultContent", 5),
         "/AdConfigures/8/AdFilterConfigures/0", "shares the record full with /AdConfigures/7/AdFilterConfigures/0"},
        {"negative", Edited(f, "replace", "/AdConfigures/1/AdCountConfigures/0/MaxCount", -1),
         "/AdConfigures/1/AdCountConfigures/0/MaxCount", "is negative"},
    };
    for (const Case& c : cases) ExpectProblem(ops::CheckAdConfig(c.document), c);
}

TEST(CheckConfig, LanguageTableMistakes) {
    const std::string f = "jsonmeta/language_config.json";
    json twice = Shipped(f);
    // The copy of row 4 goes to the end. The problem is expected at that last row and its text
    // points back to /4.
    twice.push_back(twice[4]);
    // A key made of a single space counts as blank. Removing row 0 takes the languageName row
    // away, and as that concerns the whole table the expected pointer is empty.
    const Case cases[] = {
        {"language", Edited(f, "remove", "/3/ko"), "/3/ko", "no text in this language"},
        {"unknown language", Edited(f, "add", "/3/xx", "?"), "/3/xx", "unknown member"},
        {"type", Edited(f, "replace", "/3/en", 3), "/3/en", "where a text belongs"},
        {"blank key", Edited(f, "replace", "/3/textKey", " "), "/3/textKey", "blank"},
        {"twice", twice, "/" + std::to_string(twice.size() - 1) + "/textKey", "also the key of /4"},
        {"names", Edited(f, "remove", "/0"), "", "no \"languageName\" row"},
    };
    for (const Case& c : cases) ExpectProblem(ops::CheckLanguageTable(c.document), c);
}

TEST(CheckConfig, APackageTextKeyMissingFromTheTableIsNamed) {
    testing_support::TempDir packages{"check-packages"};
    fs::create_directories(packages.path() / "Evaluate");
    // One key that the table has, one misspelt, and one plain text. The temporary stream is closed
    // at the end of the statement, so the file is complete before the check reads it.
    std::ofstream(packages.path() / "Evaluate/package.json")
        << R"({"components": [{"children": [{"text": "Evaluate.head"}, {"text": "Evaluate.hed"}, {"text": "Loading..."}]}]})";
    const auto problems = ops::CheckPackageTextKeys(Shipped("jsonmeta/language_config.json"), packages.path());
    // Exactly one problem: "Loading..." contains dots but must not be taken for a key, and the
    // correct key must not be reported.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, packages.path() / "Evaluate/package.json");
    EXPECT_EQ(problems[0].problem.pointer, "/components/0/children/1/text");
}

TEST(CheckConfig, ExitCodesTellCleanFromProblemsFromUnreadable) {
    testing_support::TempDir dir{"check-files"};
    // Valid JSON of a known file that lacks one placement: readable, but with a problem.
    std::ofstream(dir.path() / "broken.json") << Edited("SdkConfigure.json", "remove", "/AdConfigures/12").dump();
    std::ofstream(dir.path() / "text.json") << "{not json";
    // Valid JSON under a name and with a member that fit none of the shipped files; it must count
    // as unreadable, just like broken syntax.
    std::ofstream(dir.path() / "other.json") << R"({"colour": 1})";
    const std::string assets = Assets().string();
    EXPECT_EQ(ops::RunCheckConfig({{(Assets() / "SdkConfigure.json").string()}, assets}), 0);
    EXPECT_EQ(ops::RunCheckConfig({{(dir.path() / "broken.json").string()}, assets}), 1);
    // The file with a mere problem is named first each time, so code 2 has to win over the 1 it
    // would give alone. absent.json is not created.
    for (const char* name : {"text.json", "other.json", "absent.json"})
        EXPECT_EQ(ops::RunCheckConfig({{(dir.path() / "broken.json").string(), (dir.path() / name).string()}, assets}), 2)
            << name;
}

// Whatever sits where a file is named, the tools refuse it with one line: a folder, a FIFO (which
// would block the reader), a numeric file nested too deep to check, a package file that is a folder.
TEST(CheckConfig, AFileThatIsNotARegularJsonFileEndsWithCodeTwoAndOneLine) {
    testing_support::TempDir dir{"check-unreadable"};
    const fs::path folder = dir.path() / "folder.json", fifo = dir.path() / "fifo.json", deep = dir.path() / "deep.json";
    fs::create_directories(folder);
    // Nothing writes to this FIFO, so an ordinary open for reading would wait for ever and hang
    // the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The brackets balance, so the text is valid JSON. The trouble is its depth of 100000 arrays,
    // where code that calls itself once per level can exhaust the stack.
    std::ofstream(deep) << R"({"version": )" << std::string(100000, '[') << std::string(100000, ']') << "}";
    const fs::path packages = dir.path() / "assets";
    // Creates a folder with the name of a package file, so the language check meets it while going
    // through the packages.
    fs::create_directories(packages / "fairygui/Broken/package.json");
    // Ends with "--config " so that each simulate case only has to append its path. The output
    // folder lies in the temporary directory and is looked at again after the loop.
    const std::string simulate =
        "simulate --players 1 --shots 1 --quiet --out " + (dir.path() / "out").string() + " --config ";
    struct Case {
        std::string args;
        // The path that the error line must contain. In the packages case it is the folder inside
        // the assets, not the language file given on the command line.
        std::string names;
    };
    const Case cases[] = {
        {"check-config " + folder.string(), folder.string()},
        {"check-config " + fifo.string(), fifo.string()},
        {"check-config " + deep.string(), deep.string()},
        {"check-config --assets " + packages.string() + " " + (Assets() / "jsonmeta/language_config.json").string(),
         (packages / "fairygui/Broken/package.json").string()},
        {simulate + folder.string(), folder.string()},
        {simulate + fifo.string(), fifo.string()},
        {simulate + deep.string(), deep.string()},
    };
    for (const Case& c : cases) {
        // Runs the command itself, so the exit code and the error output are those an operator
        // would get.
        const ops_test::Outcome run = ops_test::RunOps(c.args, dir.path());
        EXPECT_EQ(run.exitCode, 2) << c.args << "\n" << run.err;
        // One line exactly: a second one, such as a follow-up error, fails the case too.
        EXPECT_EQ(run.errLines(), 1) << c.args << "\n" << run.err;
        EXPECT_EQ(run.err.rfind("mergeup: ", 0), 0u) << c.args << "\n" << run.err;
        EXPECT_NE(run.err.find(c.names), std::string::npos) << c.args << "\n" << run.err;
    }
    // The refused simulate runs must stop before they write any results.
    EXPECT_FALSE(fs::exists(dir.path() / "out/players.csv"));
}

// The game refuses exactly what the checker finds: the same rules name the problem.
TEST(CheckConfig, TheGameRefusesACopyThatBreaksARule) {
    const std::string f = "jsonmeta/game_core_config.json";
    // An empty string means the document is accepted; otherwise the text holds the pointer of a
    // problem.
    EXPECT_EQ(Quarn::GameCoreConfig::ShapeError(Shipped(f)), "");
    // The same edits as in the checker's cases above, one breaking a weight and one a redeem
    // target. Only the pointer is looked for, so the wording around it may change.
    EXPECT_NE(Quarn::GameCoreConfig::ShapeError(Edited(f, "replace", "/goldConfig/0/weights/1", -5))
                  .find("/goldConfig/0/weights"),
              std::string::npos);
    EXPECT_NE(Quarn::GameCoreConfig::ShapeError(Edited(f, "replace", "/redeems/redeemList/2/collectTarget", 0))
                  .find("/redeems/redeemList/2/collectTarget"),
              std::string::npos);
}

}  // namespace
