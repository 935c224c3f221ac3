#pragma once
// Hands the start-up module's dialog openers (the rating prompt) to the facade; called once from Boot.
namespace app {

void RegisterStartupDialogs();

}  // namespace app
