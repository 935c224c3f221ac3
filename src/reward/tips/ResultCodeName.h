#pragma once
// The names of result codes, which key their tip texts.
#include <string>

#include "sdk/share/ResultCode.h"

namespace Reward {

std::string ResultCodeName(Quarn::ResultCode code);

}  // namespace Reward
