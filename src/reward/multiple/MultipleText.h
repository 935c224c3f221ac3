#pragma once
// The texts the dialog shows for amounts and multipliers.
#include <string>

namespace RUVU::MultipleText {

// Up to three decimals, rounded, without trailing zeros ("0.###").
std::string Amount(double value);
// The shortest text that reads back as the same value ("1", "1.5").
std::string Step(double value);

}  // namespace RUVU::MultipleText
