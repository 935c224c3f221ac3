#pragma once
// How a run of the command ends on an error it cannot go on from: one "mergeup:" line on standard
// error, and for a window run the same text in a message box, since a player who started the game
// from a launcher never sees standard error. Headless runs, tools and tests never show a box.
#include <functional>
#include <string>

namespace app {

enum class RunKind { Headless, Window };

// Tells `line` as the run's fatal error and gives back `code`, the exit code.
int TellFatal(RunKind kind, const std::string& line, int code);

// Where a window run's box goes: the engine's message box unless a test puts its own; an empty
// function puts the engine's back.
void SetFatalBox(std::function<void(const std::string&)> box);

}  // namespace app
