#pragma once
// One advert placement on the native side: its position number, its filters in evaluation order and
// the count of its shows today (kept in the preference store under "Daily_Count_" + name).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ad/IAdFilter.h"
#include "sdk/bridge/AdEvent.h"

namespace Quarn {

class AdPosition {
public:
    using Action = std::function<void()>;

    AdPosition(std::string name, int positionId);
    virtual ~AdPosition() = default;
    AdPosition(const AdPosition&) = delete;
    AdPosition& operator=(const AdPosition&) = delete;

    // "[Kind,name:" + name + ",pId:" + position + "]", the start of every line about the position.
    virtual std::string LogTag() const = 0;
    // Gets an advert ready on the native side, unless the loading check refuses.
    virtual void Preload();

    void AddFilter(std::shared_ptr<IAdFilter> filter);
    // Every filter in order until the first refusal; later filters are not asked.
    bool CheckFilter4Show();
    // Only the VIP filters: loading costs the player nothing.
    virtual bool CheckFilter4Load();
    // An advert was shown: one more today, and every filter's record moves on.
    void OnFilterShow();

    const int PositionId;
    const std::string Name;
    std::vector<std::shared_ptr<IAdFilter>> AdFilters;
    int dailyCount = 0;

protected:
    std::string MakeTag(const char* kind) const;
    // The caller's statistics with the placement key under "ext_key1".
    AdEvent EventWithKey(const AdEvent* adEvent) const;
    // The simulated hosts call back at once, so a missing callback must still be callable.
    static Action OrNothing(Action action);

    std::string _key;
};

}  // namespace Quarn
