#pragma once
// The redeem screens' analytics events; every value goes as decimal text.
#include "redeem/RedeemTypes.h"

namespace Redeem {

class RedeemEventTrack {
public:
    static void ClickRedeem(OutType enterType, int val2);
    static void ShowRedeem();
    static void ShowRedeemOk(RedeemGameType type);
    static void ShowCashOutInfo();
    static void EnterRedeemNewGuide();
    static void GetRedeemNewGuide();
    static void ClickRedeemIcon();
    static void ClickRedeemClose();
    static void ShowGuide(int guideId);
    static void ChooseFirstGame(RedeemGameType type);
    static void ChooseNextGame(int type, int type2);
    static void OnChooseFirstDialogShow();
    static void OnChooseNextDialogShow();
    // The tag a guide step is tracked with.
    static int GuideTag(int guideId);
};

}  // namespace Redeem
