// A numeric configuration the game would refuse names its problems. The rules are those of
// `mergeup check-config`, so a copy the checker passes is a copy the game accepts, and no other.
#include "sdk/ab/CoreConfigCheck.h"
#include "sdk/ab/GameCoreConfig.h"

namespace Quarn {

std::string GameCoreConfig::ShapeError(const nlohmann::json& document) {
    std::string text;
    for (const ConfigProblem& problem : CheckGameCoreConfig(document))
        text += (text.empty() ? "" : "; ") + (problem.pointer.empty() ? "/" : problem.pointer) + ": " + problem.what;
    return text;
}

}  // namespace Quarn
