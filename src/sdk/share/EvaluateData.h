#pragma once
// The rating prompt's persisted record.
#include <string_view>

#include <nlohmann/json.hpp>

namespace Quarn {

struct EvaluateData {
    static constexpr std::string_view QualifiedName = "Tessfold.Scripts.SDK.Evaluate.EvaluateData";
    static constexpr std::string_view FormerName = "Quarn.EvaluateData";

    int evaluateGuide = 0;  // 1 once the player tapped a star: the prompt is never offered again
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EvaluateData, evaluateGuide)

}  // namespace Quarn
