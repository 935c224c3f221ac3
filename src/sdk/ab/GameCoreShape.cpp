// A numeric configuration the game would refuse names its problems. The rules are those of
// `mergeup check-config`, so a copy the checker passes is a copy the game accepts, and no other.
#include "sdk/ab/CoreConfigCheck.h"
#include "sdk/ab/GameCoreConfig.h"
#include "sdk/ab/SGameCoreAbManager.h"

namespace Quarn {
namespace {

std::string Text(const ConfigProblems& problems) {
    std::string text;
    for (const ConfigProblem& problem : problems)
        text += (text.empty() ? "" : "; ") + (problem.pointer.empty() ? "/" : problem.pointer) + ": " + problem.what;
    return text;
}

}  // namespace

std::string GameCoreConfig::ShapeError(const nlohmann::json& document) { return Text(CheckGameCoreConfig(document)); }

GameCoreConfig GameCoreConfig::Read(std::string_view text) { return SGameCoreAbManager::ParseChecked<GameCoreConfig>(text); }

}  // namespace Quarn
