#pragma once
// The answers of the redeem and skin-chip checks. The rating check below this layer answers with
// the same codes, so there is one enumeration, kept with it.
#include "sdk/share/ResultCode.h"

namespace Redeem {
using Quarn::ResultCode;
}  // namespace Redeem
