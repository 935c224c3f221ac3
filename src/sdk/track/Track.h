#pragma once
// One analytics event being built: a source, a name and key/value pairs in the order they were put,
// sent to the native side as key,value# text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/bridge/OrderedPairs.h"

namespace Quarn {

class Track {
public:
    static constexpr const char* EbKey1 = "eb_key1";
    static constexpr const char* EbKey2 = "eb_key2";
    static constexpr const char* SplitKey = OrderedPairs::SplitKey;
    static constexpr const char* SplitArray = OrderedPairs::SplitArray;

    Track(int16_t src, std::string name) : _src(src), _name(std::move(name)) {}

    // An empty key is ignored; a missing value (nullopt, nullptr) takes the key out; a key is put once.
    Track& Put(std::string_view key, std::optional<std::string> value);
    Track& Put(std::string_view key, const char* value);
    Track& Put(std::string_view key, int value) { return Put(key, OrderedPairs::Text(value)); }
    Track& Put(std::string_view key, int64_t value) { return Put(key, OrderedPairs::Text(value)); }
    Track& Put(std::string_view key, bool value) { return Put(key, OrderedPairs::Text(value)); }
    Track& Put(const KeyValues& map);
    template <class V>
    Track& Put1(V value) { return Put(EbKey1, std::move(value)); }
    template <class V>
    Track& Put2(V value) { return Put(EbKey2, std::move(value)); }
    template <class V1, class V2>
    Track& Put12(V1 value1, V2 value2) { return Put1(std::move(value1)).Put2(std::move(value2)); }

    // Sends the event to the native side.
    void Commit() const;

    int16_t src() const { return _src; }
    const std::string& name() const { return _name; }
    // The pairs as the native side receives them.
    std::string ToString() const { return _dictionary.ToString(); }

private:
    int16_t _src;
    std::string _name;
    OrderedPairs _dictionary;
};

}  // namespace Quarn
