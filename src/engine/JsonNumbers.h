#pragma once
// Numbers from outside that a record would read into a member unable to hold them: a fraction or a
// value beyond the range of an integer member, or beyond a float member's range. Converting such a
// double is undefined behaviour, and an integer too wide for its member silently wraps.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonNumberProblem {
    std::string pointer;   // JSON pointer of the number
    std::string what;
};

// The record's reader tells each member's kind: every number of `document` is replaced by probe
// values, read into the record and written back, and what comes back says whether the member is a
// 64-bit or a narrower (int) integer, a float or a double. Whole numbers of the records are int or
// int64_t. Members the reader does not take are not looked at; a document the reader refuses for
// other reasons (a member of the wrong kind) is one problem, at "", saying why.
std::vector<JsonNumberProblem> NumberProblems(const nlohmann::json& document,
                                              const std::function<nlohmann::json(const nlohmann::json&)>& readWrite);

template <class Record>
std::vector<JsonNumberProblem> NumberProblems(const nlohmann::json& document) {
    return NumberProblems(document, [](const nlohmann::json& probe) { return nlohmann::json(probe.get<Record>()); });
}

// A number a float member can hold: its magnitude is at most FLT_MAX.
bool FitsFloat(const nlohmann::json& value);
// A whole number (3 or 3.0) from `low` to `high`.
bool FitsInteger(const nlohmann::json& value, int64_t low, int64_t high);
template <class Int>
bool FitsInteger(const nlohmann::json& value) {
    return FitsInteger(value, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
}

// "<pointer>: <what>" of each problem, "; " between them.
std::string Describe(const std::vector<JsonNumberProblem>& problems);

}  // namespace engine
