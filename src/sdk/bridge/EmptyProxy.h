#pragma once
// The bridge when the native host failed to start: every money switch off, no analytics.
#include "sdk/bridge/SimulatedProxy.h"

namespace Quarn {

class EmptyProxy : public SimulatedProxy {
protected:
    std::string TestConfig() const override { return R"({"log":true,"testmode":false,"adtest":false})"; }
    std::string AbContent(const std::string&) const override {
        return R"({"fun_rate_switch":0,"lucky_gold_switch":0,"audit_mode_switch":0,"lucky_gift_switch":0,"game_gold_switch":0})";
    }
};

}  // namespace Quarn
