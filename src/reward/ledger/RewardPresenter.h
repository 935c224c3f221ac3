#pragma once
// The one ledger of the player's balances. Every award ends as a booking here and every cash-out
// as a cost; balances are fixed-point atoms (10000 atoms = 1 unit) and never go negative.
// Listeners hear of each change, and of the effect a positive booking asked for, before it lands.
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "presenter/option/SDataOption.h"
#include "presenter/runtime/ISRemoveAbleContainer.h"
#include "presenter/runtime/Presenter.h"
#include "presenter/runtime/SLockList.h"
#include "reward/ledger/RewardData.h"
#include "reward/ledger/RewardItemType.h"

namespace Reward {

// Whole-unit amounts. The integer overloads are templates over this, so an int literal picks them
// instead of being ambiguous with the double overloads.
template <class T>
concept WholeUnits = std::integral<T> && !std::same_as<T, bool>;

class RewardPresenter : public Master::Presenter<RewardPresenter> {
public:
    enum class EventType : int32_t { OnCountChange = 0, OnShowFlyEffect = 1, OnNumberRoll = 2 };
    using Action = std::function<void()>;

    static constexpr int64_t AtomPerUnit = 10000;
    // `effectType` of the bookings.
    static constexpr int EffectNone = 0;
    static constexpr int EffectFly = 1;   // OnShowFlyEffect
    static constexpr int EffectRoll = 2;  // OnNumberRoll
    // `way` of the bookings: counted spending also adds the spent atoms to the record's redeemCosts.
    static constexpr int WayOrdinary = 0;
    static constexpr int WayCounted = 1;

    // Callbacks by kind, event and owner; a kind's list is made on its first registration.
    class Listener : public Master::ISRemoveAbleContainer {
    public:
        void Add(const void* objKey, RewardItemType itemType, EventType eventType, Action callback);
        void OnCountChange(const void* objKey, RewardItemType itemType, Action callback) {
            Add(objKey, itemType, EventType::OnCountChange, std::move(callback));
        }
        void OnShowFlyEffect(const void* objKey, RewardItemType itemType, Action callback) {
            Add(objKey, itemType, EventType::OnShowFlyEffect, std::move(callback));
        }
        void OnNumberRoll(const void* objKey, RewardItemType itemType, Action callback) {
            Add(objKey, itemType, EventType::OnNumberRoll, std::move(callback));
        }
        // Every callback of the owner, for all kinds and events.
        void Remove(const void* objKey) override;
        // In registration order; nothing when the kind has no list.
        void EmitEvent(RewardItemType itemType, EventType eventType);

        std::map<RewardItemType, Master::SLockList<EventType, Action>> items;
    };

    std::string logTag() const override { return "RewardPresenter"; }
    void OnInit() override;
    Listener& listener() { return _listener; }

    // The one primitive that changes a balance; a sum past the largest balance stops there.
    void AddAtom(RewardItemType itemType, int64_t deltaAtom, int effectType, int way);
    // An amount whose atoms do not fit a balance (or NaN, or infinity) is refused with an error
    // line and changes nothing.
    template <WholeUnits I>
    void Add(RewardItemType itemType, I delta, int effectType) {
        if (const auto atoms = CheckedAtomUnit(delta)) AddAtom(itemType, *atoms, effectType, WayOrdinary);
        else RefuseAmount("Add", std::to_string(delta));
    }
    void Add(RewardItemType itemType, double delta, int effectType);
    // False, changing nothing, for an amount that is not positive, that is refused as above or that
    // the balance cannot cover.
    template <WholeUnits I>
    bool Cost(RewardItemType itemType, I delta, int way) {
        const auto atoms = CheckedAtomUnit(delta);
        if (!atoms) return RefuseAmount("Cost", std::to_string(delta));
        return delta > 0 && CostAtom(itemType, *atoms, way);
    }
    bool Cost(RewardItemType itemType, double delta, int way);
    // Empties the balance without analytics.
    void Clear(RewardItemType itemType);

    int64_t GetAtomCount(RewardItemType itemType) const;
    int64_t GetCount(RewardItemType itemType) const { return ToNormalUnit(GetAtomCount(itemType)); }
    double GetCountD(RewardItemType itemType) const {
        return ToNormalUnit(static_cast<double>(GetAtomCount(itemType)));
    }
    int64_t GetHistoryRedeemCostAtomCount(RewardItemType itemType) const;
    // What the player earned: still held plus cashed out with way 1.
    int64_t GetHistoryAtomCount(RewardItemType itemType) const {
        return SaturatedAdd(GetAtomCount(itemType), GetHistoryRedeemCostAtomCount(itemType));
    }
    int64_t GetHistoryCount(RewardItemType itemType) const { return ToNormalUnit(GetHistoryAtomCount(itemType)); }
    double GetHistoryCountD(RewardItemType itemType) const {
        return ToNormalUnit(static_cast<double>(GetHistoryAtomCount(itemType)));
    }

    template <WholeUnits I>
    bool HasCount(RewardItemType itemType, I value) const { return HasCountAtom(itemType, ToAtomUnit(value)); }
    bool HasCount(RewardItemType itemType, double value) const { return HasCountAtom(itemType, ToAtomUnit(value)); }
    bool HasCountAtom(RewardItemType itemType, int64_t value) const { return GetAtomCount(itemType) >= value; }
    // Whole units only: a part of a unit does not reach the next limit.
    template <WholeUnits I>
    bool IsLimit(RewardItemType itemType, I value) const { return GetCount(itemType) >= static_cast<int64_t>(value); }
    bool IsLimit(RewardItemType itemType, double value) const { return IsLimitAtom(itemType, ToAtomUnit(value)); }
    bool IsLimitAtom(RewardItemType itemType, int64_t value) const { return GetAtomCount(itemType) >= value; }

    // Nothing when the atoms do not fit a signed 64-bit count.
    template <WholeUnits I>
    static std::optional<int64_t> CheckedAtomUnit(I value) {
        constexpr int64_t limit = std::numeric_limits<int64_t>::max() / AtomPerUnit;
        if (std::cmp_greater(value, limit) || std::cmp_less(value, -limit)) return std::nullopt;
        return static_cast<int64_t>(value) * AtomPerUnit;
    }
    // The ledger's only rounding: a small epsilon with the value's sign, then truncation.
    static std::optional<int64_t> CheckedAtomUnit(double value);
    // As CheckedAtomUnit, stopping at the largest count either way (NaN is 0).
    template <WholeUnits I>
    static int64_t ToAtomUnit(I value) {
        return CheckedAtomUnit(value).value_or(value > 0 ? std::numeric_limits<int64_t>::max()
                                                         : std::numeric_limits<int64_t>::min());
    }
    static int64_t ToAtomUnit(double value);
    // a + b, stopping at the largest count either way instead of wrapping.
    static int64_t SaturatedAdd(int64_t a, int64_t b);
    template <WholeUnits I>
    static int64_t ToNormalUnit(I atoms) { return static_cast<int64_t>(atoms) / AtomPerUnit; }
    static double ToNormalUnit(double atoms) { return atoms * 0.0001; }

    int64_t gold() const { return GetCount(RewardItemType::Gold); }
    int64_t diamond() const { return GetAtomCount(RewardItemType::Cash); }  // atoms, not units
    double cash() const { return GetCountD(RewardItemType::Cash); }
    int64_t cashAtom() const { return GetAtomCount(RewardItemType::Cash); }
    int amazon() const { return static_cast<int>(GetCount(RewardItemType::Amazon)); }
    // The diamond balance in single precision, as the new-block award reads it.
    double RelimitDiamid() const;

    // Diamonds without a currency: whole units with thousands separators and up to three decimals
    // cut, not rounded.
    static std::string ToAtomDiamondString(int64_t value);
    // Gold in K/M/B/T units of whole coins; the other kinds in the diamond form. `isTrimZero` and
    // `keepCount` are kept for the callers and not used.
    static std::string AtomToString(RewardItemType itemType, int64_t value, bool isTrimZero = true, int keepCount = 3);
    static std::string NormalToString(RewardItemType itemType, int64_t value, bool isTrimZero = true,
                                      int keepCount = 3) {
        return AtomToString(itemType, ToAtomUnit(value), isTrimZero, keepCount);
    }
    template <WholeUnits I>
    static std::string ToCashString(I units, bool /*isTrimZero*/ = true, int /*keepCount*/ = 3) {
        return ToAtomDiamondString(ToAtomUnit(units));
    }
    static std::string ToCashString(double units, bool /*isTrimZero*/ = true, int /*keepCount*/ = 3) {
        return ToAtomDiamondString(ToAtomUnit(units));
    }
    std::string goldString() const { return AtomToString(RewardItemType::Gold, ToAtomUnit(gold())); }
    std::string diamondString() const { return ToAtomDiamondString(cashAtom()); }
    std::string cashString() const { return ToAtomDiamondString(cashAtom()); }
    std::string amazonString() const { return ToCashString(amazon()); }
    std::string historyCashString() const {
        return ToAtomDiamondString(GetHistoryAtomCount(RewardItemType::Cash));
    }
    std::string historyGoldString() const {
        return AtomToString(RewardItemType::Gold, GetHistoryAtomCount(RewardItemType::Gold));
    }

    // Money in the player's local currency (Currency): the symbol ("" in an empty package) and
    // amounts converted from atoms or units; `keepCount` -1 keeps the currency's own decimals.
    static std::string cashSymbol();
    static std::string ToCurrencyValueAtom(int64_t value, bool isTrimZero = true, int keepCount = -1);
    static std::string ToCurrencyValue(int64_t units, bool isTrimZero = true, int keepCount = -1) {
        return ToCurrencyValueAtom(ToAtomUnit(units), isTrimZero, keepCount);
    }
    static std::string ToCurrencyValue(double units, bool isTrimZero = true, int keepCount = -1) {
        return ToCurrencyValueAtom(ToAtomUnit(units), isTrimZero, keepCount);
    }
    static std::string ToCurrencySymbol(double units, bool isTrimZero = true, int keepCount = -1) {
        return cashSymbol() + ToCurrencyValue(units, isTrimZero, keepCount);
    }

private:
    // Writes the error line of a refused amount; false, for the bookings that answer.
    static bool RefuseAmount(const char* booking, const std::string& amount);
    bool CostAtom(RewardItemType itemType, int64_t atoms, int way);
    // "get_diamond" on every diamond change, "get_coin" when gold crosses a 10000-coin step upward.
    void TrackChange(RewardItemType itemType, int64_t goldAtomBefore) const;

    Listener _listener;
    Master::SDataOption<RewardData>* _option = nullptr;
    RewardData* _data = nullptr;
};

}  // namespace Reward
