#pragma once
// Reads a member of loosely typed native JSON as the type the game asks for: numbers may come as
// text and text as numbers, as the host writes them.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace Quarn {

// The member as text: a string as it is, anything else as compact JSON; null is empty.
template <class Json>
std::string JsonText(const Json& value) {
    if (value.is_null()) return {};
    return value.is_string() ? value.template get<std::string>() : value.dump();
}

namespace json_detail {

inline std::optional<int64_t> Integral(double number) {
    const double limit = std::ldexp(1.0, 63);
    if (!std::isfinite(number) || number != std::trunc(number) || number >= limit || number < -limit) return std::nullopt;
    return static_cast<int64_t>(number);
}

// Decimal text with spaces around it and an optional sign, integral in any notation ("3", "3.0", "3e2").
inline std::optional<int64_t> Integral(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (text.starts_with('+')) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    int64_t whole = 0;
    if (auto [ptr, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && ptr == end) return whole;
    double number = 0;
    if (auto [ptr, ec] = std::from_chars(text.data(), end, number); ec == std::errc() && ptr == end)
        return Integral(number);
    return std::nullopt;
}

}  // namespace json_detail

// The one rule for whole numbers from native JSON: an integral number in any JSON form (3, 3.0,
// "3", " 3 ") that fits T. Fractions, booleans, null and structures are not whole numbers.
template <class T, class Json>
std::optional<T> JsonInteger(const Json& value) {
    std::optional<int64_t> whole;
    if (value.is_number_unsigned()) {
        const auto number = value.template get<uint64_t>();
        if (std::in_range<int64_t>(number)) whole = static_cast<int64_t>(number);
    } else if (value.is_number_integer()) {
        whole = value.template get<int64_t>();
    } else if (value.is_number_float()) {
        whole = json_detail::Integral(value.template get<double>());
    } else if (value.is_string()) {
        whole = json_detail::Integral(value.template get_ref<const std::string&>());
    }
    if (!whole || !std::in_range<T>(*whole)) return std::nullopt;
    return static_cast<T>(*whole);
}

// Nothing when the value does not convert to T.
template <class T, class Json>
std::optional<T> JsonAs(const Json& value) {
    const std::string text = JsonText(value);
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.template get<bool>();
        if (value.is_number_integer()) return value.template get<int64_t>() != 0;
        if (text == "true" || text == "True") return true;
        if (text == "false" || text == "False") return false;
        return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        return JsonInteger<T>(value);
    } else {
        static_assert(std::is_floating_point_v<T>, "native JSON values are text, booleans or numbers");
        T result{};
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, result);
        if (ec != std::errc() || ptr != end) return std::nullopt;
        return result;
    }
}

}  // namespace Quarn
