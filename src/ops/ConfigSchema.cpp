/*
 * Builds a JSON Schema by walking the sample document that describes the configuration's shape.
 * Schema recurses through it with a JSON pointer to the current place. At a number, the pointer
 * lets Refuses put a test value there and ask the real number check whether it fits, so the ranges
 * follow the record and need no second list here.
 */
#include "ops/ConfigSchema.h"

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/JsonNumbers.h"
#include "sdk/ab/CoreConfigCheck.h"
#include "sdk/ab/GameCoreConfig.h"

namespace ops {
namespace {

using nlohmann::json;

// Whether the checker refuses `probe` as the number at `at` of the shape: the number check knows
// each member's width from the record that reads it.
bool Refuses(const std::string& at, const json& probe) {
    // Works on a copy of the shape with one value replaced, so a problem at exactly this pointer
    // can only concern the probe.
    json document = Quarn::GameCoreConfigShape();
    document[json::json_pointer(at)] = probe;
    for (const auto& problem : engine::NumberProblems<Quarn::GameCoreConfig>(document))
        if (problem.pointer == at) return true;
    return false;
}

json IntegerSchema(const std::string& at) {
    // The probe is 2147483648, one past the largest int32_t: a member that refuses it is 32 bits
    // wide, one that takes it gets the 64-bit range.
    const bool narrow = Refuses(at, int64_t{std::numeric_limits<int32_t>::max()} + 1);
    if (narrow) return {{"type", "integer"}, {"minimum", std::numeric_limits<int32_t>::min()},
                        {"maximum", std::numeric_limits<int32_t>::max()}};
    return {{"type", "integer"}, {"minimum", std::numeric_limits<int64_t>::min()},
            {"maximum", std::numeric_limits<int64_t>::max()}};
}

json DecimalSchema(const std::string& at) {
    // 1e39 fits a double but lies beyond FLT_MAX, about 3.4e38, so only a float member refuses it
    // and needs bounds.
    if (!Refuses(at, 1e39)) return {{"type", "number"}};
    return {{"type", "number"}, {"minimum", -static_cast<double>(FLT_MAX)}, {"maximum", static_cast<double>(FLT_MAX)}};
}

json Schema(const json& shape, const std::string& at) {
    if (shape.is_number_integer()) return IntegerSchema(at);
    if (shape.is_number()) return DecimalSchema(at);
    if (shape.is_string()) return {{"type", "string"}};
    if (shape.is_boolean()) return {{"type", "boolean"}};
    if (shape.is_array()) {
        // The first element stands for the whole list; an empty list in the shape leaves the items
        // unrestricted.
        json list = {{"type", "array"}};
        if (!shape.empty()) list["items"] = Schema(shape[0], Quarn::Child(at, 0));
        return list;
    }
    // A lone "*" member marks a table with free keys. The "*" stays in the pointer because Refuses
    // writes into the shape, where that is the real key.
    if (shape.size() == 1 && shape.contains("*"))
        return {{"type", "object"}, {"additionalProperties", Schema(shape["*"], Quarn::Child(at, "*"))}};
    json record = {{"type", "object"}, {"properties", json::object()}, {"required", json::array()},
                   {"additionalProperties", false}};
    for (const auto& [name, member] : shape.items()) {
        record["properties"][name] = Schema(member, Quarn::Child(at, name));
        record["required"].push_back(name);
    }
    return record;
}

}  // namespace

json NumericConfigSchema() {
    json schema = Schema(Quarn::GameCoreConfigShape(), "");
    schema["$schema"] = "https://json-schema.org/draft/2020-12/schema";
    schema["title"] = "Mergeup numeric configuration";
    return schema;
}

}  // namespace ops
