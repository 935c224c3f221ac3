/*
 * Turns the clock's record into one line of text for the preference store and back. ToStoreText
 * joins five numbers with commas and encodes them; FromStoreText undoes this through Split and
 * ParseLong, and falls back to a default record when a required field is bad.
 */
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "presenter/clock/SDateManager.h"
#include "presenter/util/Base64.h"

namespace Master {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // For the last part end is npos, and substr cuts the huge count to what is left. Text
        // without a separator gives one part; "5,,7" gives three, the middle one empty.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The last second of the year 9999: no stored time or span is later or longer, so sums of them never overflow.
constexpr int64_t kLastSecond = 253402300799;

std::optional<int64_t> ParseLong(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12x".
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < 0 || value > kLastSecond) return std::nullopt;
    return value;
}

}  // namespace

std::string SDateManager::GameTimeData::ToStoreText() const {
    const std::string text = std::to_string(time) + "," + std::to_string(createTime) + "," + std::to_string(playTime) +
                             "," + std::to_string(loginTime) + "," + std::to_string(nextNewDay);
    return Base64::Encode(text);
}

SDateManager::GameTimeData SDateManager::GameTimeData::FromStoreText(const std::string& text) {
    GameTimeData data;
    if (text.empty()) return data;
    const std::optional<std::string> decoded = Base64::Decode(text);
    if (!decoded) return data;
    // The parts are views into decoded, which must outlive them.
    const std::vector<std::string_view> parts = Split(*decoded, ',');
    if (parts.size() < 4) return data;
    // Parsed aside first, so a bad third field cannot leave a half-filled record.
    std::optional<int64_t> fields[4];
    for (int i = 0; i < 4; ++i)
        if (!(fields[i] = ParseLong(parts[i]))) return data;
    data.time = *fields[0];
    data.createTime = *fields[1];
    data.playTime = *fields[2];
    data.loginTime = *fields[3];
    if (parts.size() > 4)
        if (const std::optional<int64_t> day = ParseLong(parts[4])) data.nextNewDay = *day;
    return data;
}

}  // namespace Master
