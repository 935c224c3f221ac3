#pragma once
// The rules a numeric configuration must keep before the game plays on it: its shape, then what the
// board's lookups take for granted (sorted thresholds, drawable weights, lists as long as the lists
// they index). The game checks every copy with it before taking it, the built-in one as a remote or
// cached one (`GameCoreConfig::ShapeError`); `mergeup check-config` checks files with it.
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/ab/ConfigShape.h"

namespace Quarn {

// Every problem of the document in one pass: shape and numbers first, then the rules of every part
// whose members can be read; none when the game can play on it.
ConfigProblems CheckGameCoreConfig(const nlohmann::json& document);

// The shape of a numeric configuration (see ConfigShape.h).
const nlohmann::json& GameCoreConfigShape();

}  // namespace Quarn
