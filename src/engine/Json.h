#pragma once
// Parsing JSON that comes from outside the program (files, scripts, stored records, the host).
// Nesting is capped far above any real file: walking or formatting a deeper value recursively
// would overflow the stack.
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

constexpr int kMaxJsonDepth = 512;

// As Json::parse, but every refusal is a Json::parse_error: nesting deeper than kMaxJsonDepth, and
// a number too large for a double (which the library reports as out_of_range), too.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text, [](int depth, typename Json::parse_event_t event, Json&) {
            if (depth >= kMaxJsonDepth &&
                (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)) {
                throw Json::parse_error::create(
                    101, 0, "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels", nullptr);
            }
            return true;
        });
    } catch (const typename Json::out_of_range& error) {
        throw Json::parse_error::create(101, 0, error.what(), nullptr);
    }
}

// As Json::parse without exceptions: a discarded value for any text ParseJson refuses.
template <class Json = nlohmann::json>
Json ParseJsonOrDiscarded(std::string_view text) {
    try {
        return ParseJson<Json>(text);
    } catch (const typename Json::parse_error&) {
        return Json(Json::value_t::discarded);
    }
}

}  // namespace engine
