/*
 * Collects key and value pairs for an advert call. Typed values are turned into text before they
 * enter the one ordered bag, and ToString returns the text that bag builds. The Put calls return
 * the event itself, so they chain.
 */
#pragma once
// The statistics bag handed to the native side with an advert call.
#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/bridge/OrderedPairs.h"

namespace Quarn {

class AdEvent {
public:
    static constexpr const char* ExtKey1 = "ext_key1";
    static constexpr const char* ExtKey2 = "ext_key2";
    static constexpr const char* SplitKey = OrderedPairs::SplitKey;
    static constexpr const char* SplitArray = OrderedPairs::SplitArray;

    AdEvent& Put(std::string_view key, std::string value);
    // Without this overload a string literal would choose bool, since pointer to bool is a
    // built-in conversion and std::string is not. Null is stored as empty text.
    AdEvent& Put(std::string_view key, const char* value) { return Put(key, std::string(value ? value : "")); }
    AdEvent& Put(std::string_view key, int value) { return Put(key, OrderedPairs::Text(value)); }
    AdEvent& Put(std::string_view key, int64_t value) { return Put(key, OrderedPairs::Text(value)); }
    AdEvent& Put(std::string_view key, bool value) { return Put(key, OrderedPairs::Text(value)); }
    AdEvent& Put(const KeyValues& map);
    // A template, so the argument's own type selects the Put overload.
    template <class V>
    AdEvent& Put1(V value) { return Put(ExtKey1, std::move(value)); }
    template <class V>
    AdEvent& Put2(V value) { return Put(ExtKey2, std::move(value)); }
    template <class V1, class V2>
    AdEvent& Put12(V1 value1, V2 value2) { return Put1(std::move(value1)).Put2(std::move(value2)); }

    std::string ToString() const { return pairs_.ToString(); }

private:
    OrderedPairs pairs_;
};

}  // namespace Quarn
