/*
 * Holds the pairs in a vector and searches it linearly, which keeps their order. Since Put refuses
 * a key that is present, Remove drops at most one pair, and a key put again after Remove goes to
 * the end.
 */
#include "sdk/bridge/OrderedPairs.h"

#include <algorithm>

#include "engine/Log.h"

namespace Quarn {

void OrderedPairs::Put(std::string_view key, std::string value) {
    if (key.empty()) return;
    auto same = [&](const auto& pair) { return pair.first == key; };
    // A caller's mistake, but no reason to lose the event: the first value stands.
    if (std::any_of(pairs_.begin(), pairs_.end(), same)) {
        engine::log::Error("SdkMgr:statistics key put twice: " + std::string(key) + ", kept the first value");
        return;
    }
    pairs_.emplace_back(key, std::move(value));
}

void OrderedPairs::Remove(std::string_view key) {
    std::erase_if(pairs_, [&](const auto& pair) { return pair.first == key; });
}

// Pairs a=1 and b=2 give "a,1#b,2#", with a closing # after the last pair.
std::string OrderedPairs::ToString() const {
    std::string text;
    for (const auto& [key, value] : pairs_) text.append(key).append(SplitKey).append(value).append(SplitArray);
    return text;
}

}  // namespace Quarn
