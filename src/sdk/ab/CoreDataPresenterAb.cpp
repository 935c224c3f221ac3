// The A/B switch record, rebuilt from the A/B content of each A/B name.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "sdk/ab/CoreDataPresenter.h"
#include "sdk/bridge/JsonValue.h"
#include "sdk/bridge/Sdk.h"

namespace Quarn {
namespace {

// Members are applied in document order.
using json = nlohmann::ordered_json;

// The JSON kind as the native side's JSON library names it.
const char* TokenType(const json& value) {
    switch (value.type()) {
        case json::value_t::object: return "Object";
        case json::value_t::array: return "Array";
        case json::value_t::string: return "String";
        case json::value_t::boolean: return "Boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return "Integer";
        case json::value_t::number_float: return "Float";
        // Any kind without a case above, including a discarded parse result, is also reported as
        // "Null".
        default: return "Null";
    }
}

// A value as the log and a text field show it: a string as it is, null empty, booleans "True"/"False".
std::string Text(const json& value) {
    if (value.is_null()) return {};
    // Strings must leave before dump(), which would put them in quotes and escape them.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.dump();
}

// Arrays and objects give nothing, so they can't land in a text field. A null gives an empty text,
// which counts as a value and clears the field.
std::optional<std::string> ToText(const json& value) {
    if (value.is_structured()) return std::nullopt;
    return Text(value);
}

// Exact, case-sensitive match. The pointer leads into the static table of Fields(), so it stays
// valid for the whole run; nullptr means the record has no such member.
const GameAbData::Field* FindField(std::string_view name) {
    const auto& fields = GameAbData::Fields();
    auto found = std::find_if(fields.begin(), fields.end(), [&](const auto& field) { return field.first == name; });
    return found == fields.end() ? nullptr : &found->second;
}

// Returns false when the value doesn't fit the field's type, and the field then keeps what it had:
// its default or the value from an earlier A/B name.
bool SetField(GameAbData& record, const GameAbData::Field& field, const json& value) {
    if (auto member = std::get_if<int GameAbData::*>(&field)) {
        std::optional<int> number = JsonAs<int>(value);
        if (number) record.*(*member) = *number;
        return number.has_value();
    }
    std::optional<std::string> text = ToText(value);
    if (text) record.*std::get<std::string GameAbData::*>(field) = std::move(*text);
    return text.has_value();
}

void LogError(const std::string& message) { engine::log::Error(Master::Util::ToLogMessage("SdkAb", message)); }

}  // namespace

// Starts from a fresh record, so a switch that has gone from the content falls back to its default
// instead of keeping its last value. With fun_rate_switch 1 under "eid" and 2 under
// "fun_rate_switch", the later name wins and the result is 2.
void CoreDataPresenter::SyncSdkGameData(bool /*isCache*/) {
    Quarn::GameAbData record;
    for (const char* serverName : Quarn::GameAbData::AbArray) LoadAbValue(serverName, record);
    _gameAbData = record;
    Master::Util::LogDebug("GameSyncData", _gameAbData.ToString());
    // Emitted only after _gameAbData is replaced, so a listener that reads the record sees the new
    // values.
    listener.EmitEvent(EventType::OnAbUpdate);
}

void CoreDataPresenter::LoadAbValue(const std::string& serverName, Quarn::GameAbData& record) const {
    const std::string text = Sdk::GetAbContent(serverName);
    if (text.empty()) {
        Master::Util::LogDebug(logTag(), "GetAbContent:" + serverName, "jsonString is empty");
        return;
    }
    Master::Util::LogDebug(logTag(), "GetAbContent:" + serverName, "jsonString:" + text);
    // With exceptions turned off, malformed text comes back as a discarded value, which the object
    // test below also catches.
    const json jsonObj = json::parse(text, nullptr, false);
    if (!jsonObj.is_object()) {
        // Only malformed text is logged as an error; valid JSON of another kind, such as a list,
        // gets just the debug line. Either way the record keeps what earlier names set.
        if (jsonObj.is_discarded()) LogError("GetAbContent Failed AB ServerName:" + serverName);
        Master::Util::LogDebug("SdkAb", "GetAbContent Failed jsonObj is null AB ServerName:" + serverName);
        return;
    }
    for (const auto& [key, value] : jsonObj.items()) {
        const Quarn::GameAbData::Field* field = FindField(key);
        // Members unknown to the record are skipped silently. A known member with an unusable
        // value is logged, and the loop goes on with the rest.
        if (!field || SetField(record, *field, value)) continue;
        LogError("Failed Set AB ServerName:" + serverName + ", AB Key:" + key + ", Value:" + Text(value) +
                 ", Value Type:" + TokenType(value));
    }
}

}  // namespace Quarn
