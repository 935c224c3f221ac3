// The advert counters: videos and interstitials played, uses per placement, all time and today.
#include <algorithm>

#include "sdk/ad/AdSdkPresenter.h"

namespace Quarn {
namespace {

// Reads without inserting, so asking about an unused key adds no entry to the persisted record.
int Find(const std::map<std::string, int>& counts, const std::string& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

std::string AdSdkPresenter::CountKey(const std::string& adKey, UsedType type) {
    // These keys are stored in the record; changing their form would leave the existing counts
    // unreachable.
    return std::string(_saveKeyPrefix) + ToString(type) + "_" + adKey;
}

// Videos are counted by AddRealCount when they reward, never here.
void AdSdkPresenter::AddCount(SdkIdentify adkey, UsedType type, int count) {
    // A placement without a position is ignored, so no counters build up for it.
    if (type == UsedType::AD || !GetPosition(adkey)) return;
    const std::string key = CountKey(ToString(adkey), type);
    _data->totalCounts[key] += count;
    _data->dailyCounts[key] += count;
    MarkDirty();
}

int AdSdkPresenter::GetTotalCount(SdkIdentify adkey, UsedType type) const {
    return Find(_data->totalCounts, CountKey(ToString(adkey), type));
}

int AdSdkPresenter::GetDailyCount(SdkIdentify adkey, UsedType type) const {
    return Find(_data->dailyCounts, CountKey(ToString(adkey), type));
}

// Zero stands both for an unconfigured placement and for a use without a count entry; if a use is
// listed twice, the first entry decides.
int AdSdkPresenter::GetMaxCount(SdkIdentify adkey, UsedType type) const {
    const auto configure = _configureDict.find(ToString(adkey));
    if (configure == _configureDict.end()) return 0;
    for (const SdkCountConfigure& count : configure->second->AdCountConfigures)
        if (count.UsedType == type) return count.MaxCount;
    return 0;
}

ValidAdCountResult AdSdkPresenter::GetValidAdCountResult(SdkIdentify adkey) const {
    // AddCount does not check the allowance, so use can exceed it: a maximum of 3 with 5 used
    // gives 0 rather than -2, and with 1 used gives 2.
    auto valid = [&](int max, UsedType type) { return std::max(max - GetDailyCount(adkey, type), 0); };
    ValidAdCountResult result;
    result.maxFreeCount = GetMaxCount(adkey, UsedType::FREE);
    result.maxAdCount = GetMaxCount(adkey, UsedType::AD);
    result.maxBuyCount = GetMaxCount(adkey, UsedType::BUY);
    result.validFreeCount = valid(result.maxFreeCount, UsedType::FREE);
    result.validAdCount = valid(result.maxAdCount, UsedType::AD);
    result.validBuyCount = valid(result.maxBuyCount, UsedType::BUY);
    return result;
}

void AdSdkPresenter::AddRealCount(SdkIdentify adkey) {
    SetTotalRewardAdPlayCount(totalRewardAdPlayCount() + 1);
    SetDailyRewardAdPlayCount(dailyRewardAdPlayCount() + 1);
    // Listeners run here with the overall counters already raised, while this placement's own
    // counts still lack the new video.
    listener.EmitEvent(EventType::OnRewardAdFinish);
    const std::string key = CountKey(ToString(adkey), UsedType::AD);
    ++_data->totalCounts[key];
    ++_data->dailyCounts[key];
    // Needed again although the setters marked the record, because the two maps changed after
    // that.
    MarkDirty();
}

void AdSdkPresenter::AddFullCount() {
    SetTotalFullAdPlayCount(totalFullAdPlayCount() + 1);
    SetDailyFullAdPlayCount(dailyFullAdPlayCount() + 1);
    // Sent last, so a listener reads counters that include this advert.
    listener.EmitEvent(EventType::OnFullAdFinish);
}

// Only uses configured to reset daily recover their allowance; the other daily counters keep growing.
void AdSdkPresenter::OnNewDay() {
    // Written directly instead of through the setters, so the single MarkDirty at the end covers
    // the whole reset.
    _data->dailyRewardAdPlayCount = 0;
    _data->dailyFullAdPlayCount = 0;
    for (const auto& [adKey, configure] : _configureDict)
        for (const SdkCountConfigure& count : configure->AdCountConfigures) {
            if (!count.NeedResetEverDay) continue;
            // Looked up with find, so a use that never occurred gains no entry.
            const auto daily = _data->dailyCounts.find(CountKey(adKey, count.UsedType));
            if (daily != _data->dailyCounts.end()) daily->second = 0;
        }
    MarkDirty();
}

void AdSdkPresenter::SetTotalRewardAdPlayCount(int value) {
    _data->totalRewardAdPlayCount = value;
    MarkDirty();
}
void AdSdkPresenter::SetDailyRewardAdPlayCount(int value) {
    _data->dailyRewardAdPlayCount = value;
    MarkDirty();
}
void AdSdkPresenter::SetTotalFullAdPlayCount(int value) {
    _data->totalFullAdPlayCount = value;
    MarkDirty();
}
void AdSdkPresenter::SetDailyFullAdPlayCount(int value) {
    _data->dailyFullAdPlayCount = value;
    MarkDirty();
}

// Writes through _data bypass the option, so every method changing the record has to end up here.
void AdSdkPresenter::MarkDirty() { _option->SetDirty(true); }

}  // namespace Quarn
