#pragma once
// The board screen's dialogs live above the game facade; start-up hands their openers to it here.

namespace RUVU {

void RegisterGameDialogs();

}  // namespace RUVU
