#pragma once
// The plain preference keys of the adverts (filter records, daily show counts). Writes are committed
// with the frame's other writes.
#include <string>

namespace Quarn::AdPrefs {

int GetInt(const std::string& key, int fallback);
void SetInt(const std::string& key, int value);
std::string GetString(const std::string& key, const std::string& fallback);
void SetString(const std::string& key, const std::string& value);

}  // namespace Quarn::AdPrefs
