#pragma once
// A player past the first-run redeem flow (a game chosen, the welcome gift taken, the tour done):
// the board command plays rules, not first-run screens.
namespace app {

// After the presenters are initialised.
void MarkRedeemOnboarded();

}  // namespace app
