#pragma once
// The shape check shared by the configuration files: every member a record reads is present with
// its type, and nothing else is there. A shape is a record written as JSON with every list holding one
// element and every keyed table one entry under "*", so the records themselves say what is expected.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Quarn {

struct ConfigProblem {
    std::string pointer;   // JSON pointer of the offending value ("" for the whole document)
    std::string what;
};

using ConfigProblems = std::vector<ConfigProblem>;

// Appends one problem per missing, unknown or mistyped member of `value` below `at`.
void CheckShape(const nlohmann::json& value, const nlohmann::json& shape, const std::string& at,
                ConfigProblems& problems);

// `value` with every member the shape does not know left out and every missing or mistyped one
// replaced by the shape's own, so a record can be read from it and the rules of its sound parts run.
nlohmann::json Conformed(const nlohmann::json& value, const nlohmann::json& shape);

// The JSON name of a value's type, as problems name it ("an integer", "a list" ...).
std::string TypeName(const nlohmann::json& value);

// A pointer one member or element further down.
std::string Child(const std::string& at, const std::string& member);
std::string Child(const std::string& at, std::size_t index);

}  // namespace Quarn
