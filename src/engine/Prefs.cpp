/*
 * Reads answer from the current values alone, so a change is visible before it is saved. Each
 * change is also recorded as pending, and Save passes the pending batch to the observer and then
 * to the writer.
 */
#include "engine/Prefs.h"

#include <charconv>

namespace engine {

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

int PlayerPrefs::GetInt(const std::string& key, int fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string& text = it->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in int range: "12" gives 12, while "12x", "" and
    // "99999999999" give the fallback.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

bool PlayerPrefs::HasKey(const std::string& key) const { return values_.contains(key); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    values_.insert_or_assign(key, value);
    pending_.insert_or_assign(key, value);
}

void PlayerPrefs::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    values_.erase(key);
    // Recorded as a deletion, not dropped from the pending changes, or a row already stored would
    // survive.
    pending_.insert_or_assign(key, std::nullopt);
}

void PlayerPrefs::Save() {
    if (held_) return;
    // Must run before HandPending, which empties both members.
    if (onHand && (pendingClearAll_ || !pending_.empty())) onHand(pending_, pendingClearAll_);
    HandPending();
}

void PlayerPrefs::DeleteAll() {
    values_.clear();
    // Earlier changes are moot once everything is cleared; later ones are applied after the clear.
    pending_.clear();
    pendingClearAll_ = true;
}

}  // namespace engine
