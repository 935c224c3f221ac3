#pragma once
// `mergeup check-config --schema`: the JSON Schema of the numeric configuration, made from what the
// checker holds a file to: the record's shape (its members, their types, lists and keyed tables) and
// the range of every number member. The rules between tables (rising thresholds, weights as long as
// their lists) are beyond a schema and stay the checker's.
#include <nlohmann/json.hpp>

namespace ops {

nlohmann::json NumericConfigSchema();

}  // namespace ops
