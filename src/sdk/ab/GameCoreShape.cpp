// The tables every numeric configuration must carry. A copy that parses but lacks a table, or holds
// one of another kind, would leave the board without awards, so it is refused before it is used. An
// empty table is well formed: the lookups fall back to their defaults.
#include <string_view>

#include "sdk/ab/GameCoreConfig.h"

namespace Quarn {
namespace {

enum class Shape { Records, Numbers, Object };

struct Table {
    std::string_view name;
    Shape shape;
};

constexpr Table kTables[] = {
    {"miscelConfig", Shape::Object},        {"blockRulesConfig", Shape::Records},
    {"diamondCombineConfig", Shape::Records}, {"goldCombineConfig", Shape::Records},
    {"skinCombineConfig", Shape::Records},  {"diamondStepConfig", Shape::Numbers},
    {"diamondConfig", Shape::Records},      {"goldStepConfig", Shape::Numbers},
    {"goldConfig", Shape::Records},         {"skinConfig", Shape::Records},
    {"blockPropConfig", Shape::Numbers},    {"propConfig", Shape::Records},
    {"blockCreatConfig", Shape::Records},   {"block", Shape::Numbers},
    {"skinChip", Shape::Object},            {"redeems", Shape::Object},
    {"spinStepHeadConfig", Shape::Numbers}, {"spinStepConfig", Shape::Records},
    {"spinGoldConfig", Shape::Records},     {"spinDiamondConfig", Shape::Records},
    {"spinItemConfig", Shape::Object},      {"spinGoldHeadConfig", Shape::Numbers},
    {"spinDiamondHeadConfig", Shape::Numbers},
};

std::string TableError(const nlohmann::json& value, const Table& table) {
    const std::string name(table.name);
    if (table.shape == Shape::Object) return value.is_object() ? "" : name + " is not an object";
    if (!value.is_array()) return name + " is not a list";
    for (const nlohmann::json& row : value) {
        const bool fits = table.shape == Shape::Records ? row.is_object() : row.is_number();
        if (!fits) return name + " holds " + row.dump() + ", not a " + (table.shape == Shape::Records ? "row" : "number");
    }
    return "";
}

}  // namespace

std::string GameCoreConfig::ShapeError(const nlohmann::json& document) {
    if (!document.is_object()) return "the configuration is not an object";
    for (const Table& table : kTables) {
        const auto member = document.find(table.name);
        if (member == document.end()) return std::string(table.name) + " is missing";
        if (std::string error = TableError(*member, table); !error.empty()) return error;
    }
    return "";
}

}  // namespace Quarn
