#pragma once
// The registration table of the game's presenters, in the order the runtime discovers them.

namespace app {

// Once per process, before the runtime's first CheckInit.
void RegisterPresenters();

}  // namespace app
