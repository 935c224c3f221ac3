#include "skin_chip/SkinChipEventTrack.h"

#include <string>

#include "presenter/util/Util.h"
#include "sdk/track/SdkTrack.h"

namespace Redeem {
namespace {

using Quarn::SdkTrack;

int Value(GameOutType t) { return static_cast<int>(t); }

}  // namespace

void SkinChipEventTrack::ShowSkinRedeem() { SdkTrack::Track512Commit("skin_redeem"); }

void SkinChipEventTrack::ShowSkinReward(GameOutType type, int skinChipId) {
    SdkTrack::Track512Commit("skin_show", Value(type), skinChipId);
}

void SkinChipEventTrack::ShowSuccess(GameOutType gameType) { SdkTrack::Track512Commit("s_redeem_sus", Value(gameType)); }

// The new count in chips with one decimal, cut.
void SkinChipEventTrack::OnSkinChipReward(int64_t curCount, GameOutType type, int skinChipId) {
    SdkTrack::Track512Commit("get_skin", Master::Util::NumberToString(static_cast<double>(curCount) / 10000, 1, true),
                             Value(type), {{"skin_id", std::to_string(skinChipId)}});
}

}  // namespace Redeem
