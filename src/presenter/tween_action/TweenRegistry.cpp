/*
 * Keeps the per-target lists in step with the tweens' lives. Add hooks each tween's kill callback
 * to Remove, while KillAll and Clear first take the entries out of the map and unhook the tweens,
 * so no callback changes a list that is being walked.
 */
#include "presenter/tween_action/TweenRegistry.h"

#include <algorithm>

namespace Master {

void TweenRegistry::Add(const void* key, const tween::TweenPtr& tween, const std::function<Unwatch()>& watch) {
    auto [it, added] = entries_.try_emplace(key);
    if (added && watch) it->second.unwatch = watch();
    it->second.tweens.push_back(tween);
    // The callback holds a raw pointer because a shared one would make the tween own itself.
    tween->OnKill([this, key, raw = tween.get()] { Remove(key, raw); });
}

void TweenRegistry::Remove(const void* key, const tween::Tween* tween) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    std::erase_if(it->second.tweens, [tween](const tween::TweenPtr& t) { return t.get() == tween; });
    if (!it->second.tweens.empty()) return;
    // Moved out first, since erasing destroys the entry; it runs once the map is consistent again.
    Unwatch unwatch = std::move(it->second.unwatch);
    entries_.erase(it);
    if (unwatch) unwatch();
}

void TweenRegistry::KillAll(const void* key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    Entry entry = std::move(it->second);
    entries_.erase(it);
    Kill(entry);
}

void TweenRegistry::Clear() {
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& [key, entry] : entries) Kill(entry);
}

void TweenRegistry::Kill(Entry& entry) {
    for (auto t = entry.tweens.rbegin(); t != entry.tweens.rend(); ++t) {
        (*t)->OnKill(nullptr);
        (*t)->Kill();
    }
    if (entry.unwatch) entry.unwatch();
}

}  // namespace Master
