/*
 * Answers whether the money features, audit mode and rating are on. The money answer is worked out
 * from the "eid" content in OnGameInit, again on each update of that name, and kept in State() for
 * AllowGameFun to read. Audit mode and rating are looked up anew on every call.
 */
#include "sdk/ab/SdkAb.h"

#include <nlohmann/json.hpp>

#include "presenter/runtime/RunInstance.h"
#include "sdk/ab/GameAbData.h"
#include "sdk/bridge/Sdk.h"

namespace Quarn {
namespace {

// Until OnGameInit has run, allowGameFun is false and the money features stay off.
struct SdkAbState {
    bool initialised = false;
    bool allowGameFun = false;
};

SdkAbState& State() {
    static Master::RunInstance<SdkAbState> state;
    return state.Get();
}

// The owner of SdkAb's own "eid" action.
constexpr char kOwner = 0;

}  // namespace

void SdkAb::OnGameInit() {
    if (State().initialised) return;
    // Set before the work below, so a repeated call neither recomputes the flag nor registers the
    // action twice.
    State().initialised = true;
    UpdateAllowGameFun();
    AddAbListener(GameAbData::AbServerEid, &kOwner, [](bool) { UpdateAllowGameFun(); });
}

// Any of the three money members at 1 in the "eid" content turns the money features on, and only
// while the native side allows them at all.
void SdkAb::UpdateAllowGameFun() {
    // Starting from false means that a native refusal, empty content or content that isn't a JSON
    // object also withdraws permission given earlier.
    bool allow = false;
    const std::string content = Sdk::Is("AllowGameFun") ? Sdk::GetAbContent(GameAbData::AbServerEid) : "";
    if (!content.empty()) {
        const auto jo = nlohmann::json::parse(content, nullptr, false);
        if (jo.is_object()) {
            for (const char* key : {"lucky_gold_switch", "game_gold_switch", "wz_state"})
                allow = allow || Mgr::GetJsonValue<int>(jo, key, 0) == 1;
        }
    }
    State().allowGameFun = allow;
}

bool SdkAb::AllowGameFun() { return State().allowGameFun; }

bool SdkAb::IsAuditMode() {
    const int auditSwitch = GetFunAb<int>(GameAbData::AbServerAudit, "audit_mode_switch", 9);
    // 9 stands for no answer. A switch of 2 means no audit mode whatever the state says; with no
    // switch, a state of 1 or no state at all means audit mode.
    if (auditSwitch != 9) return auditSwitch == 1;
    const int auditState = GetFunAb<int>(GameAbData::AbServerAudit, "audit_mode_state", 9);
    return auditState == 9 || auditState == 1;
}

bool SdkAb::IsRateOpen() {
    // The fallback 2 isn't 1, so rating stays closed unless one of the two members is 1.
    return GetFunAb<int>("rate", "fun_rate_switch", 2) == 1 || GetFunAb<int>("rate", "fun_rate_state", 2) == 1;
}

void SdkAb::AddAbListener(const std::string& serverName, const void* owner, AbAction action) {
    Mgr::Instance().AddAbListener(serverName, owner, std::move(action));
}

void SdkAb::RemoveAbListener(const std::string& serverName, const void* owner) {
    Mgr::Instance().RemoveAbListener(serverName, owner);
}

}  // namespace Quarn
