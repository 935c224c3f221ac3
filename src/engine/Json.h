#pragma once
// Parsing JSON that comes from outside the program (files, scripts, stored records, the host).
// Nesting is capped far above any real file: walking or formatting a deeper value recursively
// would overflow the stack. A key given twice in one object is refused: the parser would keep one
// of the two silently, and the author meant only one.
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/JsonDom.h"

namespace engine {

constexpr int kMaxJsonDepth = 512;

// As Json::parse, but every refusal is a Json::parse_error: nesting deeper than kMaxJsonDepth, a key
// given twice in one object (named by its JSON pointer), and a number too large for a double (which
// the library reports as out_of_range), too.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text) {
    json_detail::DomBuilder<Json> builder(kMaxJsonDepth);
    try {
        Json::sax_parse(text, &builder);
    } catch (const typename Json::out_of_range& error) {
        throw Json::parse_error::create(101, 0, error.what(), nullptr);
    }
    return builder.Take();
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
