/*
 * Keeps the board's hooks in a run-scoped holder built on first call.
 */
#include "redeem/RedeemBoard.h"

#include "presenter/runtime/RunInstance.h"

namespace Redeem {

RedeemBoard& RedeemBoard::instance() {
    static Master::RunInstance<RedeemBoard> board;
    return board.Get();
}

}  // namespace Redeem
