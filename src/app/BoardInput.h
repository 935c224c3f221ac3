#pragma once
// `mergeup board`'s standard input, read as it arrives: the scenario, a JSON document that may span
// lines, then one shot a line. Reading stops at the end of what is needed, so a shot is played while
// the next is still being written.
#include <istream>
#include <optional>
#include <string>

namespace app {

// The scenario's text: up to the end of the line on which its outermost object or list closes (or of
// the first line with anything on it, for a text that opens neither).
std::string ReadScenarioText(std::istream& in);
// The next line holding anything but blanks; nothing at the end of the input.
std::optional<std::string> ReadShotLine(std::istream& in);

}  // namespace app
