#pragma once
// Parsing JSON that comes from outside the program (files, scripts, stored records, the host).
// Nesting is capped far above any real file: walking or formatting a deeper value recursively
// would overflow the stack. A key given twice in one object is refused: the parser would keep one
// of the two silently, and the author meant only one.
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

constexpr int kMaxJsonDepth = 512;

namespace json_detail {

// The objects and arrays open while parsing, so a key met twice can be named by its JSON pointer.
template <class Json>
class OpenValues {
public:
    using Event = typename Json::parse_event_t;

    // Throws Json::parse_error for a key its object already has.
    void Track(Event event, const Json& parsed) {
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                CountElement();
                open_.push_back({event == Event::object_start, {}, {}, 0});
                break;
            case Event::object_end:
            case Event::array_end:
                open_.pop_back();
                break;
            case Event::key:
                open_.back().key = parsed.template get<std::string>();
                if (!open_.back().keys.insert(open_.back().key).second)
                    throw Json::parse_error::create(101, 0, "duplicate key " + Pointer(), nullptr);
                break;
            case Event::value:
                CountElement();
                break;
        }
    }

private:
    struct Open {
        bool object;
        std::set<std::string> keys;   // an object's keys so far
        std::string key;              // the member being read
        std::size_t elements;         // an array's elements so far
    };

    void CountElement() {
        if (!open_.empty() && !open_.back().object) ++open_.back().elements;
    }
    std::string Pointer() const {
        typename Json::json_pointer at;
        for (const Open& open : open_) at = open.object ? at / open.key : at / (open.elements - 1);
        return at.to_string();
    }

    std::vector<Open> open_;
};

}  // namespace json_detail

// As Json::parse, but every refusal is a Json::parse_error: nesting deeper than kMaxJsonDepth, a key
// given twice in one object (named by its JSON pointer), and a number too large for a double (which
// the library reports as out_of_range), too.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text) {
    json_detail::OpenValues<Json> open;
    try {
        return Json::parse(text, [&open](int depth, typename Json::parse_event_t event, Json& parsed) {
            if (depth >= kMaxJsonDepth &&
                (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)) {
                throw Json::parse_error::create(
                    101, 0, "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels", nullptr);
            }
            open.Track(event, parsed);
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
