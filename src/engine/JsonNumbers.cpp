#include "engine/JsonNumbers.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

// What every number of a document is replaced by. Each number gets its own probes, rising in document
// order, so numbers read as the keys of a table keyed by number (stored as [[key, value], ...]) stay
// apart and in their order: equal probes would merge the entries and leave all but one unchecked.
struct Probes {
    json wide, tiny;
};

// The wide probe is one an int member changes (int32 wraps it, still rising) unless it is 64 bits
// wide; the tiny probe one a float cannot keep (its fraction is below a float's precision).
constexpr int64_t kWideBase = std::numeric_limits<int64_t>::max() - std::numeric_limits<int32_t>::max();
constexpr double kTinyFraction = 0x1p-24;

void Probe(const json& value, Probes& probes, int64_t& count) {
    if (value.is_number()) {
        probes = {kWideBase + count, static_cast<double>(count + 1) + kTinyFraction};
        ++count;
    } else if (value.is_object()) {
        probes = {json::object(), json::object()};
        for (const auto& [key, member] : value.items()) {
            Probes inner;
            Probe(member, inner, count);
            probes.wide[key] = std::move(inner.wide);
            probes.tiny[key] = std::move(inner.tiny);
        }
    } else if (value.is_array()) {
        probes = {json::array(), json::array()};
        for (const json& element : value) {
            Probes inner;
            Probe(element, inner, count);
            probes.wide.push_back(std::move(inner.wide));
            probes.tiny.push_back(std::move(inner.tiny));
        }
    } else {
        probes = {value, value};
    }
}

// One value of the document in the probes sent for it and in what the record wrote back.
struct Place {
    struct Pair {
        const json& wide;
        const json& tiny;
    };
    Pair sent, back;

    template <class Key>
    Place operator[](const Key& key) const {
        return {{sent.wide[key], sent.tiny[key]}, {back.wide[key], back.tiny[key]}};
    }
};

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

    void Leaf(const json& v, const Place& place, const std::string& at) {
        const int64_t wide = place.sent.wide.get<int64_t>();
        if (place.back.wide.is_number_integer() && place.back.wide == wide) Integer<int64_t>(v, at);
        else if (place.back.wide.is_number_integer() && place.back.wide == static_cast<int32_t>(wide)) Integer<int32_t>(v, at);
        else if (place.back.wide.is_number_float() && place.back.tiny != place.sent.tiny && !FitsFloat(v))
            problems.push_back({at, v.dump() + " is outside the range of a float"});
    }

    void Value(const json& v, const Place& place, const json::json_pointer& at) {
        if (v.is_number()) return Leaf(v, place, at.to_string());
        const Place::Pair& back = place.back;
        if (v.is_object() && back.wide.is_object() && back.tiny.is_object()) {
            for (const auto& [key, member] : v.items())
                if (back.wide.contains(key) && back.tiny.contains(key)) Value(member, place[key], at / key);
        } else if (v.is_array() && back.wide.is_array() && back.tiny.is_array()) {
            for (std::size_t i = 0; i < v.size() && i < back.wide.size() && i < back.tiny.size(); ++i)
                Value(v[i], place[i], at / i);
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
    Probes sent, back;
    int64_t count = 0;
    Probe(document, sent, count);
    try {
        back = {readWrite(sent.wide), readWrite(sent.tiny)};
    } catch (const std::exception& error) {
        // The record refuses this document as it stands, but reading it could convert a number first.
        return {{"", error.what()}};
    }
    std::vector<JsonNumberProblem> problems;
    Walk{problems}.Value(document, {{sent.wide, sent.tiny}, {back.wide, back.tiny}}, json::json_pointer());
    return problems;
}

std::string Describe(const std::vector<JsonNumberProblem>& problems) {
    std::string text;
    // An empty pointer stands for the whole document and is shown as "/".
    for (const auto& p : problems) text += (text.empty() ? "" : "; ") + (p.pointer.empty() ? "/" : p.pointer) + ": " + p.what;
    return text;
}

}  // namespace engine
