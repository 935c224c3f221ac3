#pragma once
// Reading the files an operator hands the tools. Only a regular file is read: a folder makes the
// stream throw and a FIFO blocks the reader forever. JSON is parsed through engine::ParseJson, so a
// file nested too deep to walk is refused as it is read.
#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace ops {

// A file that cannot be read or is not JSON; `what()` is "FILE: why".
class InputFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole file. Throws InputFileError.
std::string ReadInputFile(const std::filesystem::path& file);
// Throws InputFileError naming `file` when `text` is not JSON.
nlohmann::json ParseInputJson(const std::filesystem::path& file, const std::string& text);
nlohmann::json ReadInputJson(const std::filesystem::path& file);

}  // namespace ops
