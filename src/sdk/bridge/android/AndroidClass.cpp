/*
 * Reads the class names of the host from the JSON text of the activity. Malformed JSON throws from
 * the parser, and valid JSON of another kind, such as an array, throws here.
 */
#include "sdk/bridge/android/AndroidClass.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "sdk/bridge/JsonValue.h"

namespace Quarn {

AndroidClass AndroidClass::Parse(const std::string& text) {
    const nlohmann::json map = nlohmann::json::parse(text);
    if (!map.is_object()) throw std::runtime_error("the class map is not a JSON object: " + text);
    // An absent key gives an empty name instead of an error. The check must come first, since
    // operator[] on a const json object requires the key to exist.
    auto member = [&](const char* key) { return map.contains(key) ? JsonText(map[key]) : std::string(); };
    AndroidClass classes;
    classes.bridge_ = member("bridge");
    classes.iad_ = member("iad");
    classes.iab_ = member("iab");
    classes.intp_ = member("intp");
    classes.ishare_ = member("ishare");
    return classes;
}

}  // namespace Quarn
