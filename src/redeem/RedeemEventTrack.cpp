/*
 * Gives each redeem event its fixed name and passes it to Track512Commit. The public methods are
 * thin wrappers over three Send overloads, which differ only in how many numbers they attach; game
 * and out types travel as their enum values, so renumbering an enum would change the meaning of
 * the tracked data.
 */
#include "redeem/RedeemEventTrack.h"

#include <string>

#include "redeem/RedeemPresenter.h"
#include "sdk/track/SdkTrack.h"

namespace Redeem {
namespace {

void Send(const char* name) { Quarn::SdkTrack::Track512Commit(name); }
void Send(const char* name, int value) { Quarn::SdkTrack::Track512Commit(name, std::to_string(value)); }
void Send(const char* name, int value, int value2) {
    Quarn::SdkTrack::Track512Commit(name, std::to_string(value), std::to_string(value2));
}

}  // namespace

void RedeemEventTrack::ClickRedeem(OutType enterType, int val2) { Send("c_redeem", static_cast<int>(enterType), val2); }
void RedeemEventTrack::ShowRedeem() { Send("s_redeem"); }
void RedeemEventTrack::ShowRedeemOk(RedeemGameType type) { Send("d_redeem_sus", static_cast<int>(type)); }
void RedeemEventTrack::ShowCashOutInfo() { Send("s_instructions"); }
void RedeemEventTrack::EnterRedeemNewGuide() {
    // Slot 1 is the middle one. GetGameList fills empty slots, so a game is sent even when the
    // player has chosen none.
    Send("s_new_gift", static_cast<int>(RedeemPresenter::Instance()->GetGameList()[1]));
}
void RedeemEventTrack::GetRedeemNewGuide() { Send("get_new_gift"); }
void RedeemEventTrack::ClickRedeemIcon() { Send("c_redeem_enter"); }
void RedeemEventTrack::ClickRedeemClose() { Send("redeem_close"); }
void RedeemEventTrack::ShowGuide(int guideId) { Send("s_guide", GuideTag(guideId)); }
void RedeemEventTrack::ChooseFirstGame(RedeemGameType type) { Send("choose_first_game", static_cast<int>(type)); }
void RedeemEventTrack::ChooseNextGame(int type, int type2) { Send("choose_next_game", type, type2); }
void RedeemEventTrack::OnChooseFirstDialogShow() { Send("s_choose_first_game"); }
void RedeemEventTrack::OnChooseNextDialogShow() { Send("s_choose_next_game"); }

// Step 2002 is tracked as 1003, as the analytics back end has always counted it.
int RedeemEventTrack::GuideTag(int guideId) {
    switch (guideId) {
        // Apart from step 2002, the tag is the id plus one, so a tracked 2004 means step 2003.
        case 2001: return 2002;
        case 2002: return 1003;
        case 2003: return 2004;
        case 2004: return 2005;
        case 2005: return 2006;
        // Step 1001 ends here too: its event is still sent, with the value 0.
        default: return 0;
    }
}

}  // namespace Redeem
