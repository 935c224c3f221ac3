/*
 * Finds the numbers in a JSON document that the record reading it could not hold. NumberProblems
 * sends two probed copies through the record and back, and Walk goes through the document and both
 * results in step. What became of the probes at a position tells the member's type, and the
 * document's own number is checked against it.
 */
#include "engine/JsonNumbers.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

// An integer every integer member changes, unless it is 64 bits wide, and a double a float cannot keep.
const json kWideProbe = std::numeric_limits<int64_t>::max();
// Far below the smallest float, so a float member gives back 0 while a double keeps it.
const json kTinyProbe = 1e-300;

// Strings, booleans and nulls stay as they are, so the reader still finds the kinds it expects.
json Probed(const json& value, const json& probe) {
    if (value.is_number()) return probe;
    json copy = value;
    if (value.is_structured())
        for (auto it = copy.begin(); it != copy.end(); ++it) *it = Probed(*it, probe);
    return copy;
}

template <class Int>
std::string Range() {
    return std::to_string(std::numeric_limits<Int>::min()) + " to " + std::to_string(std::numeric_limits<Int>::max());
}

struct Walk {
    std::vector<JsonNumberProblem>& problems;

    template <class Int>
    void Integer(const json& v, const std::string& at) {
        // Tested before the range, so 2.5 is reported as a fraction while 3000000000.0 in an int
        // member falls through to the range message.
        if (v.is_number_float() && v.get<double>() != std::floor(v.get<double>()))
            problems.push_back({at, v.dump() + " is not a whole number"});
        else if (!FitsInteger<Int>(v))
            problems.push_back({at, v.dump() + " is outside " + Range<Int>()});
    }

    // The wide probe has all its low bits set, so narrowed to 32 bits it comes back as -1, and
    // from an int64_t unchanged. If it comes back as floating point, a changed tiny probe means
    // float; a double needs no check.
    void Leaf(const json& v, const json& wide, const json& tiny, const std::string& at) {
        if (wide.is_number_integer() && wide == kWideProbe) Integer<int64_t>(v, at);
        else if (wide.is_number_integer() && wide == -1) Integer<int32_t>(v, at);
        else if (wide.is_number_float() && tiny != kTinyProbe && !FitsFloat(v))
            problems.push_back({at, v.dump() + " is outside the range of a float"});
    }

    void Value(const json& v, const json& wide, const json& tiny, const json::json_pointer& at) {
        if (v.is_number()) return Leaf(v, wide, tiny, at.to_string());
        if (v.is_object() && wide.is_object() && tiny.is_object()) {
            // The contains checks skip members the record dropped, and must come first: operator[]
            // on a const object is undefined for a missing key.
            for (const auto& [key, member] : v.items())
                if (wide.contains(key) && tiny.contains(key)) Value(member, wide[key], tiny[key], at / key);
        } else if (v.is_array() && wide.is_array() && tiny.is_array()) {
            // The record may write back fewer elements than it was given, so the shortest array
            // sets the end.
            for (std::size_t i = 0; i < v.size() && i < wide.size() && i < tiny.size(); ++i)
                Value(v[i], wide[i], tiny[i], at / i);
        }
    }
};

}  // namespace

bool FitsFloat(const json& value) { return value.is_number() && std::fabs(value.get<double>()) <= FLT_MAX; }

// A double compares against high + 1, which is exact for both widths (2^31, and 2^63 that INT64_MAX rounds to).
bool FitsInteger(const json& v, int64_t low, int64_t high) {
    // Unsigned values go first because is_number_integer is true for them too, and 2^63 read as
    // int64_t would turn negative.
    if (v.is_number_unsigned()) return high >= 0 && v.get<uint64_t>() <= static_cast<uint64_t>(high);
    if (v.is_number_integer()) return v.get<int64_t>() >= low && v.get<int64_t>() <= high;
    if (!v.is_number_float()) return false;
    const double d = v.get<double>();
    return d == std::floor(d) && d >= static_cast<double>(low) && d < static_cast<double>(high) + 1.0;
}

std::vector<JsonNumberProblem> NumberProblems(const json& document,
                                              const std::function<json(const json&)>& readWrite) {
    json wide, tiny;
    try {
        wide = readWrite(Probed(document, kWideProbe));
        tiny = readWrite(Probed(document, kTinyProbe));
    } catch (const std::exception& error) {
        // The record refuses this document as it stands, but reading it could convert a number first.
        return {{"", error.what()}};
    }
    std::vector<JsonNumberProblem> problems;
    Walk{problems}.Value(document, wide, tiny, json::json_pointer());
    return problems;
}

std::string Describe(const std::vector<JsonNumberProblem>& problems) {
    std::string text;
    // An empty pointer stands for the whole document and is shown as "/".
    for (const auto& p : problems) text += (text.empty() ? "" : "; ") + (p.pointer.empty() ? "/" : p.pointer) + ": " + p.what;
    return text;
}

}  // namespace engine
