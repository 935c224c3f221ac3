#pragma once
// Reads a member of loosely typed native JSON as the type the game asks for: numbers may come as
// text and text as numbers, as the host writes them.
#include <charconv>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Quarn {

// The member as text: a string as it is, anything else as compact JSON; null is empty.
inline std::string JsonText(const nlohmann::json& value) {
    if (value.is_null()) return {};
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Nothing when the value does not convert to T.
template <class T>
std::optional<T> JsonAs(const nlohmann::json& value) {
    const std::string text = JsonText(value);
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
        if (value.is_number_integer()) return value.get<int64_t>() != 0;
        if (text == "true" || text == "True") return true;
        if (text == "false" || text == "False") return false;
        return std::nullopt;
    } else {
        static_assert(std::is_arithmetic_v<T>, "native JSON values are text, booleans or numbers");
        T result{};
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, result);
        if (ec != std::errc() || ptr != end) return std::nullopt;
        return result;
    }
}

}  // namespace Quarn
