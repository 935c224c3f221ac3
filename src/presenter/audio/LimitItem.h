#pragma once
// Rate limits by key: at most `limit` plays counted at once, one credit coming back every
// `duration` seconds of game time. Shared by interface sounds and vibrations.
#include <map>
#include <string>

namespace Master {

struct LimitItem {
    float passTime = 0;  // seconds since the last credit came back
    int count = 0;       // plays still counted against the limit
    float duration = 0;  // seconds per credit
    int limit = 0;       // most plays counted at once
};
using LimitSoundItem = LimitItem;
using LimitVibrateItem = LimitItem;

class LimitItems {
public:
    // Whether a play under `key` is allowed now; an allowed play is counted. The latest duration
    // and limit asked for a key replace the earlier ones.
    bool TryPass(const std::string& key, float duration, int limit);
    // Gives credits back as game time passes; once per frame.
    void Update(float deltaTime);
    const std::map<std::string, LimitItem>& items() const { return _items; }

private:
    std::map<std::string, LimitItem> _items;
};

}  // namespace Master
