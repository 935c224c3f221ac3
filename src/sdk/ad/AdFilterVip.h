/*
 * Asks a callback at every check and stores nothing, so OnShow and Reset are empty.
 */
#pragma once
// No adverts for a VIP player.
#include <functional>

#include "sdk/ad/IAdFilter.h"

namespace Quarn {

using VipAction = std::function<bool()>;

class AdFilterVip : public IAdFilter {
public:
    explicit AdFilterVip(VipAction isVip) : _isVip(std::move(isVip)) {}

    bool Filter(const AdPosition& position) override;
    void OnShow(const AdPosition&) override {}
    // A constant key, so the presenter's SharedFilter keeps a single instance for all positions.
    std::string GetRecordKey() const override { return "vip"; }
    void Reset() override {}

private:
    VipAction _isVip;
};

}  // namespace Quarn
