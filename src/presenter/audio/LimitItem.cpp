/*
 * Counts plays per key and refuses one once the count reaches the limit, while Update lowers the
 * counts again.
 */
#include "presenter/audio/LimitItem.h"

namespace Master {

bool LimitItems::TryPass(const std::string& key, float duration, int limit) {
    auto found = _items.find(key);
    if (found == _items.end()) {
        _items.emplace(key, LimitItem{0, 1, duration, limit});
        return true;
    }
    LimitItem& item = found->second;
    item.duration = duration;
    item.limit = limit;
    if (item.count >= limit) return false;
    ++item.count;
    return true;
}

void LimitItems::Update(float deltaTime) {
    for (auto& [key, item] : _items) {
        item.passTime += deltaTime;
        if (item.passTime < item.duration) continue;
        // The excess is dropped, so one call gives back at most one credit, however long the
        // frame.
        item.passTime = 0;
        if (item.count > 0) --item.count;
    }
}

}  // namespace Master
