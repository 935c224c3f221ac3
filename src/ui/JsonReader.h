#pragma once
// Reading a package file with every fault named by the file, the place and what is wrong: a
// syntax error by line and column, a bad member by its JSON pointer. Members nobody read are
// faults too, so a misspelt key is caught at load.
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace ui {

class JsonNode {
public:
    JsonNode(const nlohmann::json& value, std::string pointer, std::shared_ptr<const std::string> file);

    // Parses the text of `file`; throws std::runtime_error "<file>:<line>:<column>: <fault>" on a syntax error.
    static nlohmann::json Parse(const std::string& text, const std::string& file);

    [[noreturn]] void Fail(const std::string& what) const;
    const std::string& pointer() const { return pointer_; }

    bool Has(const std::string& key) const;
    JsonNode operator[](const std::string& key) const;  // required member
    std::optional<JsonNode> Get(const std::string& key) const;
    std::vector<JsonNode> Elements() const;             // an array
    std::vector<std::pair<std::string, JsonNode>> Members() const;  // an object, every member read
    // Every member of this object was read.
    void Finish() const;

    bool IsString() const { return value_.is_string(); }
    bool IsArray() const { return value_.is_array(); }
    std::string String() const;
    float Number() const;
    int Int() const;
    bool Bool() const;
    engine::Vector2 Pair() const;   // [a, b]
    engine::Color Colour() const;   // "#RRGGBB" or "#RRGGBBAA"
    std::vector<std::string> Strings() const;

    // Optional members with defaults.
    std::string String(const std::string& key, const std::string& fallback) const;
    float Number(const std::string& key, float fallback) const;
    int Int(const std::string& key, int fallback) const;
    bool Bool(const std::string& key, bool fallback) const;

    // One of the names; the fault lists them.
    template <class E>
    E Choice(const std::vector<std::pair<std::string, E>>& names) const {
        std::string s = String();
        std::string all;
        for (const auto& [n, e] : names) {
            if (n == s) return e;
            all += (all.empty() ? "" : ", ") + n;
        }
        Fail("\"" + s + "\" is not one of " + all);
    }
    template <class E>
    E Choice(const std::string& key, const std::vector<std::pair<std::string, E>>& names, E fallback) const {
        auto node = Get(key);
        return node ? node->Choice(names) : fallback;
    }

private:
    const nlohmann::json& value_;
    std::string pointer_;
    std::shared_ptr<const std::string> file_;
    std::shared_ptr<std::set<std::string>> read_;
};

}  // namespace ui
