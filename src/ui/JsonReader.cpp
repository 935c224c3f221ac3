/*
 * Wraps parsed JSON in nodes that check each value before converting it and throw with its
 * location when it does not fit. Nodes refer into the document without owning it, so the document
 * must outlive them. Get hands out child nodes with a longer pointer and records the key; Finish
 * compares those records with the object's members, so it belongs after the last read, on the same
 * node or a copy of it.
 */
#include "ui/JsonReader.h"

#include <stdexcept>

#include "engine/Json.h"
#include "engine/JsonNumbers.h"

namespace ui {
namespace {

// Escapes a key for a JSON pointer in one pass, so an added "~" is not escaped again: "a/b~c"
// becomes "a~1b~0c".
std::string Escape(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

// The fault without the library's "[json.exception...] parse error at line L, column C: " prefix.
std::string Fault(const std::string& what) {
    size_t colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

JsonNode::JsonNode(const nlohmann::json& value, std::string pointer, std::shared_ptr<const std::string> file)
    : value_(value), pointer_(std::move(pointer)), file_(std::move(file)), read_(std::make_shared<std::set<std::string>>()) {}

nlohmann::json JsonNode::Parse(const std::string& text, const std::string& file) {
    try {
        return engine::ParseJson(text);
    } catch (const nlohmann::json::parse_error& e) {
        size_t end = std::min(text.size(), e.byte > 0 ? e.byte - 1 : 0);
        int line = 1, column = 1;
        for (size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') ++line, column = 1;
            else ++column;
        }
        throw std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                                 Fault(e.what()));
    }
}

void JsonNode::Fail(const std::string& what) const {
    throw std::runtime_error(*file_ + ": at " + (pointer_.empty() ? "/" : pointer_) + ": " + what);
}

// Does not mark the key as read, so Finish still reports a member that was merely tested for.
bool JsonNode::Has(const std::string& key) const { return value_.is_object() && value_.contains(key); }

JsonNode JsonNode::operator[](const std::string& key) const {
    auto node = Get(key);
    if (!node) Fail("missing member \"" + key + "\"");
    return *node;
}

std::optional<JsonNode> JsonNode::Get(const std::string& key) const {
    if (!value_.is_object()) Fail("expected an object");
    auto it = value_.find(key);
    if (it == value_.end()) return std::nullopt;
    // The child starts with an empty read set of its own, so nested objects need their own Finish.
    // A JSON null counts as present.
    read_->insert(key);
    return JsonNode(*it, pointer_ + "/" + Escape(key), file_);
}

std::vector<JsonNode> JsonNode::Elements() const {
    if (!value_.is_array()) Fail("expected an array");
    std::vector<JsonNode> out;
    for (size_t i = 0; i < value_.size(); ++i) out.emplace_back(value_[i], pointer_ + "/" + std::to_string(i), file_);
    return out;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    if (!value_.is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, JsonNode>> out;
    for (auto it = value_.begin(); it != value_.end(); ++it) out.emplace_back(it.key(), *Get(it.key()));
    return out;
}

void JsonNode::Finish() const {
    if (!value_.is_object()) return;
    for (auto it = value_.begin(); it != value_.end(); ++it)
        if (!read_->count(it.key())) JsonNode(*it, pointer_ + "/" + Escape(it.key()), file_).Fail("unknown member");
}

std::string JsonNode::String() const {
    if (!value_.is_string()) Fail("expected a string");
    return value_.get<std::string>();
}

float JsonNode::Number() const {
    if (!engine::FitsFloat(value_)) Fail(value_.is_number() ? "the number is too large" : "expected a number");
    return value_.get<float>();
}

int JsonNode::Int() const {
    // A value written as 3.0 is a float to the library and is refused here; 3000000000 passes this
    // test and fails the range check below.
    if (!value_.is_number_integer()) Fail("expected an integer");
    if (!engine::FitsInteger<int>(value_)) Fail("the integer is outside -2147483648 to 2147483647");
    return value_.get<int>();
}

bool JsonNode::Bool() const {
    if (!value_.is_boolean()) Fail("expected true or false");
    return value_.get<bool>();
}

engine::Vector2 JsonNode::Pair() const {
    // The size test must come before the indexing, which is unchecked on a const array.
    if (!value_.is_array() || value_.size() != 2 || !engine::FitsFloat(value_[0]) || !engine::FitsFloat(value_[1]))
        Fail("expected [x, y] (two numbers)");
    return {value_[0].get<float>(), value_[1].get<float>()};
}

engine::Color JsonNode::Colour() const {
    auto c = engine::Color::FromHex(String());
    if (!c) Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return *c;
}

std::vector<std::string> JsonNode::Strings() const {
    std::vector<std::string> out;
    for (const JsonNode& e : Elements()) out.push_back(e.String());
    return out;
}

std::string JsonNode::String(const std::string& key, const std::string& fallback) const {
    auto n = Get(key);
    // The fallback covers absence alone; a member of the wrong type still fails.
    return n ? n->String() : fallback;
}

float JsonNode::Number(const std::string& key, float fallback) const {
    auto n = Get(key);
    return n ? n->Number() : fallback;
}

int JsonNode::Int(const std::string& key, int fallback) const {
    auto n = Get(key);
    return n ? n->Int() : fallback;
}

bool JsonNode::Bool(const std::string& key, bool fallback) const {
    auto n = Get(key);
    return n ? n->Bool() : fallback;
}

}  // namespace ui
