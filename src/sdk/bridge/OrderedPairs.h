#pragma once
// Key/value pairs in the order they were put, sent to the native side as key,value# text.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quarn {

using KeyValues = std::vector<std::pair<std::string, std::string>>;

class OrderedPairs {
public:
    static constexpr const char* SplitKey = ",";
    static constexpr const char* SplitArray = "#";

    // An empty key is ignored; a key already present is a caller's mistake, reported in an error
    // line, and keeps its first value.
    void Put(std::string_view key, std::string value);
    void Remove(std::string_view key);
    // Every pair as key,value#; nothing for no pairs.
    std::string ToString() const;
    const KeyValues& pairs() const { return pairs_; }

    static std::string Text(int value) { return std::to_string(value); }
    static std::string Text(int64_t value) { return std::to_string(value); }
    static std::string Text(bool value) { return value ? "True" : "False"; }

private:
    KeyValues pairs_;
};

}  // namespace Quarn
