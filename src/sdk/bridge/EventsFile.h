#pragma once
// The events file of the desktop host: one JSON line per tracked event, so an operator sees what
// analytics would receive.
#include <filesystem>
#include <string>

namespace Quarn {

// Appends {"src":…,"name":…,"pairs":{…}} with the pairs of the key,value# text in their order.
void AppendEvent(const std::filesystem::path& file, int src, const std::string& eventName, const std::string& expands);

}  // namespace Quarn
