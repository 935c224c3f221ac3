// A numeric configuration the game would refuse names its problems. The rules are those of
// `mergeup check-config`, so a copy the checker passes is a copy the game accepts, and no other.
#include <stdexcept>

#include "engine/Json.h"
#include "engine/JsonNumbers.h"
#include "sdk/ab/CoreConfigCheck.h"
#include "sdk/ab/GameCoreConfig.h"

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

GameCoreConfig GameCoreConfig::Read(std::string_view text) {
    const nlohmann::json document = engine::ParseJson(text);
    if (auto numbers = engine::NumberProblems<GameCoreConfig>(document); !numbers.empty())
        throw std::invalid_argument("numeric configuration unreadable: " + engine::Describe(numbers));
    return document.get<GameCoreConfig>();
}

}  // namespace Quarn
