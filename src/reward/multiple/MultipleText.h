#pragma once
// The texts the dialog shows for multipliers.
#include <string>

namespace RUVU::MultipleText {

// The shortest text that reads back as the same value ("1", "1.5").
std::string Step(double value);

}  // namespace RUVU::MultipleText
