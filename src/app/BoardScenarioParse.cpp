// Reading and writing the scriptable board's JSON.
#include "app/BoardScenario.h"

#include <initializer_list>
#include <string>

#include "engine/Json.h"
#include "engine/JsonNumbers.h"
#include "game/board/GameConfig.h"

namespace app {
namespace {

using nlohmann::json;

// Puts the field's full path in front, as in "shots[2].column: 7 is outside 0 to 4". Being
// noreturn, it lets the checks below carry on without a return of their own.
[[noreturn]] void Fail(const std::string& field, const std::string& problem) {
    throw ScenarioError(field + ": " + problem);
}

// The result points into object, so the parsed document must outlive it; field is the full path
// for the message, name only the key.
const json& Member(const json& object, const char* name, const std::string& field) {
    auto it = object.find(name);
    if (it == object.end()) Fail(field, "missing");
    return *it;
}

int64_t Integer(const json& value, const std::string& field) {
    // Goes by how the number was written: 2 passes, while 2.0 is a floating-point number and is
    // refused. The next check keeps 9223372036854775808, one above the largest int64_t, from being
    // wrapped by get.
    if (!value.is_number_integer()) Fail(field, value.dump() + " is not an integer");
    if (!engine::FitsInteger<int64_t>(value)) Fail(field, value.dump() + " is outside the 64-bit integers");
    return value.get<int64_t>();
}

// A member this reader does not know is a typing mistake, not something to skip.
void OnlyMembers(const json& object, std::initializer_list<const char*> names, const std::string& prefix) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* name : names) known = known || it.key() == name;
        if (!known) Fail(prefix + it.key(), "unknown member");
    }
}

const std::string kBlockValues = "a power of two from 2 to 2^30";

// Used where a block must exist, so 0 is refused here; Board checks its cells itself because 0
// means empty there.
int64_t BlockValue(const json& value, const std::string& field) {
    const int64_t v = Integer(value, field);
    if (!RUVU::GameConfig::IsBlockValue(v)) Fail(field, std::to_string(v) + " is not " + kBlockValues);
    return v;
}

BoardValues Board(const json& rows) {
    // Both sizes are checked before indexing, because operator[] on a constant array does not
    // check its bounds.
    if (!rows.is_array() || rows.size() != 7) Fail("board", "must be 7 rows");
    BoardValues board{};
    for (std::size_t i = 0; i < 7; ++i) {
        const std::string row = "board[" + std::to_string(i) + "]";
        if (!rows[i].is_array() || rows[i].size() != 5) Fail(row, "must be 5 values");
        for (std::size_t j = 0; j < 5; ++j) {
            const std::string cell = row + "[" + std::to_string(j) + "]";
            const int64_t v = Integer(rows[i][j], cell);
            if (v != 0 && !RUVU::GameConfig::IsBlockValue(v)) Fail(cell, std::to_string(v) + " is not 0 or " + kBlockValues);
            board[i][j] = v;
        }
    }
    return board;
}

BoardShot Shot(const json& value, const std::string& field) {
    if (!value.is_object()) Fail(field, "must be an object");
    // Runs before the required member is looked up, so a misspelt "colum" is reported as unknown
    // rather than as a missing column.
    OnlyMembers(value, {"column", "next"}, field + ".");
    BoardShot shot;
    const int64_t column = Integer(Member(value, "column", field + ".column"), field + ".column");
    // The range is tested on the 64-bit value: 4294967298 narrowed first would become 2 and pass.
    if (column < 0 || column > 4) Fail(field + ".column", std::to_string(column) + " is outside 0 to 4");
    shot.column = static_cast<int>(column);
    // The contains test comes first because operator[] on a constant object needs the key to be
    // there. An explicit null is not the same as leaving next out: it is refused as not an
    // integer.
    if (value.contains("next")) shot.next = BlockValue(value["next"], field + ".next");
    return shot;
}

std::string ShotField(std::size_t index) { return "shots[" + std::to_string(index) + "]"; }

std::vector<BoardShot> Shots(const json& list) {
    if (!list.is_array()) Fail("shots", "must be a list");
    std::vector<BoardShot> shots;
    for (std::size_t k = 0; k < list.size(); ++k) shots.push_back(Shot(list[k], ShotField(k)));
    return shots;
}

json Document(const std::string& text, const std::string& field) {
    json document = engine::ParseJsonOrDiscarded(text);
    if (document.is_discarded()) throw ScenarioError(field + ": not JSON");
    return document;
}

}  // namespace

BoardScenario ParseScenario(const std::string& text) {
    const json scenario = Document(text, "scenario");
    if (!scenario.is_object()) throw ScenarioError("scenario: must be an object");
    OnlyMembers(scenario, {"board", "waiting", "gamepower", "shots"}, "");
    BoardScenario parsed;
    parsed.board = Board(Member(scenario, "board", "board"));
    parsed.waiting = BlockValue(Member(scenario, "waiting", "waiting"), "waiting");
    const int64_t power = Integer(Member(scenario, "gamepower", "gamepower"), "gamepower");
    if (power < 0 || power > 1000) Fail("gamepower", std::to_string(power) + " is outside 0 to 1000");
    parsed.gamepower = static_cast<int>(power);
    if (scenario.contains("shots")) parsed.shots = Shots(scenario["shots"]);
    return parsed;
}

BoardShot ParseShot(const std::string& text, std::size_t index) {
    // With index 3, a broken line is reported as "shots[3]: not JSON", in the same form as an
    // entry of the scenario's own list.
    const std::string field = ShotField(index);
    return Shot(Document(text, field), field);
}

nlohmann::ordered_json ToJson(const ShotResult& result) {
    // ordered_json keeps the members in the order written below, and each board row becomes a list
    // of its own 5 values.
    nlohmann::ordered_json board = nlohmann::ordered_json::array();
    for (const auto& row : result.board) board.push_back(row);
    return nlohmann::ordered_json{{"shot", result.shot},       {"column", result.column},   {"accepted", result.accepted},
                {"board", board},            {"combo", result.combo},     {"maxBlockList", result.maxBlockList},
                {"gameOver", result.gameOver}, {"waiting", result.waiting}, {"gamepower", result.gamepower}};
}

}  // namespace app
