#pragma once
// The rules of the language table: rows keyed by "textKey", a "languageName" row naming the
// languages, every row in every language, and every text key a UI package shows present.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/ab/ConfigShape.h"

namespace ops {

Quarn::ConfigProblems CheckLanguageTable(const nlohmann::json& document);

struct PackageProblem {
    std::filesystem::path file;
    Quarn::ConfigProblem problem;
};

// Texts in the packages under `fairyguiDir` written as keys ("Dialog.child") that the table lacks.
// Throws InputFileError for a package file that cannot be read or is not JSON.
std::vector<PackageProblem> CheckPackageTextKeys(const nlohmann::json& document, const std::filesystem::path& fairyguiDir);

}  // namespace ops
