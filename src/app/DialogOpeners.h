#pragma once
// The dialogs live above the game facade; start-up hands their openers to it here.

namespace app {

void RegisterDialogOpeners();

}  // namespace app
