/*
 * Runs a placement's filters before loading or showing, and records each show in the preferences
 * and in the filters.
 */
#include "sdk/ad/AdPosition.h"

#include <algorithm>

#include "sdk/ad/AdFilterVip.h"
#include "sdk/ad/AdPrefs.h"
#include "sdk/bridge/Mgr.h"

namespace Quarn {

// The key is built from the member Name, declared before _key and so already set; the parameter
// has been moved from by then.
AdPosition::AdPosition(std::string name, int positionId)
    : PositionId(positionId), Name(std::move(name)), _key("Daily_Count_" + Name) {
    dailyCount = AdPrefs::GetInt(_key, 0);
}

void AdPosition::Preload() {
    if (CheckFilter4Load()) Mgr::Instance().LoadAd(PositionId);
}

void AdPosition::AddFilter(std::shared_ptr<IAdFilter> filter) { AdFilters.push_back(std::move(filter)); }

bool AdPosition::CheckFilter4Show() {
    // Filters may count the chance as they are asked, so stopping at a refusal leaves the later
    // records untouched.
    return std::all_of(AdFilters.begin(), AdFilters.end(), [this](const auto& filter) { return filter->Filter(*this); });
}

bool AdPosition::CheckFilter4Load() {
    return std::all_of(AdFilters.begin(), AdFilters.end(), [this](const auto& filter) {
        // Other filters pass unasked, because asking them would use up a chance on a mere load.
        return !dynamic_cast<AdFilterVip*>(filter.get()) || filter->Filter(*this);
    });
}

void AdPosition::OnFilterShow() {
    AdPrefs::SetInt(_key, ++dailyCount);
    for (const auto& filter : AdFilters) filter->OnShow(*this);
}

std::string AdPosition::MakeTag(const char* kind) const {
    return std::string("[") + kind + ",name:" + Name + ",pId:" + std::to_string(PositionId) + "]";
}

AdEvent AdPosition::EventWithKey(const AdEvent* adEvent) const {
    AdEvent event = adEvent ? *adEvent : AdEvent();
    event.Put1(Name);
    return event;
}

AdPosition::Action AdPosition::OrNothing(Action action) {
    return action ? std::move(action) : Action([] {});
}

}  // namespace Quarn
