#pragma once
// Running tweens recorded under their targets. A killed tween leaves its target's list by itself;
// a list left empty is dropped together with whatever watches its target.
#include <functional>
#include <unordered_map>
#include <vector>

#include "tween/Tween.h"

namespace Master {

class TweenRegistry {
public:
    using Unwatch = std::function<void()>;

    // Records `tween` under `key`. For a key without a list, `watch` starts watching its target
    // and returns what stops that.
    void Add(const void* key, const tween::TweenPtr& tween, const std::function<Unwatch()>& watch);
    // Kills the key's tweens, last first, without completing them and without their bookkeeping,
    // and drops the list.
    void KillAll(const void* key);
    // The same for every key.
    void Clear();
    bool Contains(const void* key) const { return entries_.contains(key); }

private:
    struct Entry {
        std::vector<tween::TweenPtr> tweens;
        Unwatch unwatch;
    };
    void Remove(const void* key, const tween::Tween* tween);
    static void Kill(Entry& entry);

    std::unordered_map<const void*, Entry> entries_;
};

}  // namespace Master
