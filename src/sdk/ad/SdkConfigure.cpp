/*
 * Converts the configuration's enumerations to and from their JSON names. One table per
 * enumeration serves both directions, so a written value reads back as itself. nlohmann finds the
 * from_json and to_json overloads by argument type; without them it would read and write the
 * enumerations as plain integers.
 */
#include "sdk/ad/SdkConfigure.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace Quarn {
namespace {

// Each table is indexed by the enumeration's number, so its order must match the declaration.
constexpr const char* kAdTypes[] = {"Open", "Full", "Reward", "Banner"};
constexpr const char* kFilterTypes[] = {"FirstNoShow", "CountInterval", "TimeInterval"};
constexpr const char* kUsedTypes[] = {"AD", "BUY", "FREE"};

// Authored names only: a misspelt kind must refuse the file, not quietly become the first kind.
template <class E, std::size_t N>
void ReadName(const nlohmann::json& json, E& value, const char* const (&names)[N], const char* what) {
    // A JSON number throws here, so a kind cannot be given by its value.
    const std::string name = json.get<std::string>();
    const auto found = std::find_if(std::begin(names), std::end(names), [&](const char* n) { return name == n; });
    if (found == std::end(names)) throw std::invalid_argument(std::string("unknown ") + what + ": " + name);
    // The index found is the value: "Reward" stands at 2 and becomes Reward.
    value = static_cast<E>(found - std::begin(names));
}

template <class E, std::size_t N>
void WriteName(nlohmann::json& json, E value, const char* const (&names)[N]) {
    json = names[static_cast<std::size_t>(value)];
}

}  // namespace

std::string ToString(UsedType type) { return kUsedTypes[static_cast<std::size_t>(type)]; }

// The kinds count from 0 and the positions from 1: Open gives 1, Banner gives 4, and anything
// higher is held at 4.
int SdkAdConfigure::position() const { return std::min(static_cast<int>(SdkAdConfigureType) + 1, PositionBanner); }

void from_json(const nlohmann::json& json, SdkAdConfigureType& type) { ReadName(json, type, kAdTypes, "SdkAdConfigureType"); }
void from_json(const nlohmann::json& json, SdkFilterConfigureType& type) {
    ReadName(json, type, kFilterTypes, "SdkFilterConfigureType");
}
void from_json(const nlohmann::json& json, UsedType& type) { ReadName(json, type, kUsedTypes, "UsedType"); }
void to_json(nlohmann::json& json, SdkAdConfigureType type) { WriteName(json, type, kAdTypes); }
void to_json(nlohmann::json& json, SdkFilterConfigureType type) { WriteName(json, type, kFilterTypes); }
void to_json(nlohmann::json& json, UsedType type) { WriteName(json, type, kUsedTypes); }

}  // namespace Quarn
