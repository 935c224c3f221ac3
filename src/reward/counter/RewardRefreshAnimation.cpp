/*
 * Turns ledger events into movement of the counters. A fly effect schedules ten coins and a number
 * roll schedules one direct finish; both end in OnFlyAnimationFinish, which compares the shown
 * value with the balance and starts a roll. Update then advances the rolls each frame, runs the
 * timers and writes changed values through the config. Each entry's flyCount holds the finishes
 * still due, and plain balance changes are not shown until it is back at 0.
 */
#include "reward/counter/RewardRefreshAnimation.h"

#include "engine/Time.h"
#include "presenter/audio/SAudioManager.h"
#include "presenter/audio/SVibrationManager.h"
#include "presenter/runtime/SPlayer.h"
#include "reward/ledger/RewardPresenter.h"

namespace Reward {

using Type = RewardRefreshAnimation::AnimationType;

RewardRefreshAnimation::RewardRefreshAnimation(std::shared_ptr<IConfig> config) : _config(std::move(config)) {
    // Coins start from the middle of the root until UpdatePos gives another place.
    if (ui::GRoot* root = ui::GRoot::inst()) _pos = {root->width() / 2, root->height() / 2};
    // An entry's type must match its slot: Index finds entries by enum value, while Update hands
    // the stored type to the config.
    for (std::size_t i = 0; i < _animationList.size(); ++i) _animationList[i].animationType = static_cast<Type>(i);
    Master::SPlayer::AddUpdate(this, [this] { Update(); });
    Listen();
    // The counters start from the stored balances, not from 0 until the next change.
    if (RewardPresenter::Instance())
        for (Type type : {Type::Gold, Type::Cash}) SyncCurrentValue(type);
}

RewardRefreshAnimation::~RewardRefreshAnimation() { Dispose(); }

// Gold events drive the gold counter; cash and Amazon card events both drive the diamond counter.
void RewardRefreshAnimation::Listen() {
    RewardPresenter* ledger = RewardPresenter::Instance();
    if (!ledger) return;
    const std::pair<RewardItemType, Type> kinds[] = {
        {RewardItemType::Gold, Type::Gold}, {RewardItemType::Cash, Type::Cash}, {RewardItemType::Amazon, Type::Cash}};
    // Plain copies: clang 14 cannot capture structured bindings.
    for (const auto& kind : kinds) {
        const RewardItemType itemType = kind.first;
        const Type counter = kind.second;
        // A plain Amazon change syncs the Amazon entry; only its fly and roll events go to the
        // Cash counter.
        const Type own = itemType == RewardItemType::Amazon ? Type::Amazon : counter;
        ledger->listener().OnCountChange(this, itemType, [this, own] { CheckAndSyncCurrentValue(own); });
        ledger->listener().OnShowFlyEffect(this, itemType, [this, counter = counter] { ShowFlyEffect(counter, 0); });
        ledger->listener().OnNumberRoll(this, itemType, [this, counter = counter] { ShowNumberRoll(counter); });
    }
}

// A change skipped here is not lost, because the next arrival reads the balance itself.
void RewardRefreshAnimation::CheckAndSyncCurrentValue(AnimationType type) {
    if (_animationList[Index(type)].flyCount == 0) SyncCurrentValue(type);
}

void RewardRefreshAnimation::SyncCurrentValue(AnimationType type) {
    AnimationEntry& entry = _animationList[Index(type)];
    entry.curValue = _config->GetCurrentValue(type);
    _config->UpdateCurrentText(type, entry.curValue);
}

// Takes two holds: the finish at 0.1 s starts the roll and releases one, and the timer at 0.3 s
// releases the other, so plain changes stay held for the roll's first 0.2 s.
void RewardRefreshAnimation::ShowNumberRoll(AnimationType type) {
    _animationList[Index(type)].flyCount += 2;
    _timer.SetTimer(0.1f, [this, type] { OnFlyAnimationFinish(type); }, {}, 1);
    _timer.SetTimer(0.3f, [this, type] { _animationList[Index(type)].flyCount -= 1; }, {}, 1);
}

void RewardRefreshAnimation::ShowFlyEffect(AnimationType type, int64_t) {
    Master::SVibrationManager::ShortVibrate();
    _timer.SetTimer(0.1f, [this, type] {
        const std::string sound = _config->GetRewardSound(type);
        if (!sound.empty()) Master::SAudioManager::PlayUISound(sound);
    }, {}, 1);
    // Raised for the whole group before any coin exists, so the count cannot touch 0 between two
    // arrivals.
    _animationList[Index(type)].flyCount += 10;
    for (int i = 0; i < 10; ++i) {
        // Coins appear 0.01 s apart, the first at 0.05 s and the last at 0.14 s.
        _timer.SetTimer(static_cast<float>(i) * 0.01f + 0.05f, [this, type, i] {
            Master::SVibrationManager::ShortVibrateLimit("show_fly_ani_" + std::to_string(static_cast<int>(type)), 0.3f, 1);
            CreateFlyCoin(type, i);
        }, {}, 1);
    }
}

// The first arrival rolls the counter to the ledger; later ones follow any change since.
void RewardRefreshAnimation::OnFlyAnimationFinish(AnimationType type) {
    Master::SVibrationManager::ShortVibrateLimit("show_fly_ani_finish", 0.2f, 1);
    const std::string sound = _config->GetFlyFinishSound(type);
    if (!sound.empty()) Master::SAudioManager::PlayUISoundLimit(sound, 0.05f, 1);
    AnimationEntry& entry = _animationList[Index(type)];
    const int64_t value = _config->GetCurrentValue(type);
    if (value != entry.curValue) entry.StartRoll(value, 0.5);
    entry.flyCount -= 1;
}

// Rolls advance before the timers run, so a roll started by a timer in this frame first moves in
// the next one.
void RewardRefreshAnimation::Update() {
    const double dt = engine::Time::deltaTime();
    for (AnimationEntry& entry : _animationList) entry.Advance(dt);
    _timer.Update(static_cast<float>(dt));
    for (AnimationEntry& entry : _animationList)
        if (entry.isValueChange) _config->UpdateCurrentText(entry.animationType, entry.curValue);
}

// Coins read the position when they are created, so those already flying keep their start.
void RewardRefreshAnimation::UpdatePos(float x, float y) { _pos = {x, y}; }

// Drops the update, the listeners and the pending timers, whose callbacks all capture this object.
// The destructor calls it too.
void RewardRefreshAnimation::Dispose() {
    Master::SPlayer::RemoveUpdate(this);
    Master::SPlayer::RemoveAllListener(this);
    _timer.Clear();
}

}  // namespace Reward
