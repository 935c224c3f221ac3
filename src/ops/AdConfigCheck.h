#pragma once
// The rules of the advert configuration: its shape, the kinds written by name, one position per
// placement the game shows adverts for, and filters that share a record agreeing on it.
#include <nlohmann/json.hpp>

#include "sdk/ab/ConfigShape.h"

namespace ops {

Quarn::ConfigProblems CheckAdConfig(const nlohmann::json& document);

}  // namespace ops
