#pragma once
// The answers of the redeem and skin-chip checks. The codes are shared with the rating check below
// this layer, so they are defined there once.
#include "sdk/share/ResultCode.h"

namespace Redeem {

using Quarn::ResultCode;

}  // namespace Redeem
