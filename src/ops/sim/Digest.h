#pragma once
// SHA-256 digests that tell whether two runs played on the same tables and assets.
#include <filesystem>
#include <string>
#include <string_view>

namespace ops {

// Lower-case hexadecimal.
std::string Sha256(std::string_view bytes);
// Every regular file under `folder` (through links) but `left_out`, in sorted path order, each by its
// relative path and its content. Throws std::runtime_error naming a file that cannot be read.
std::string FolderSha256(const std::filesystem::path& folder, const std::filesystem::path& left_out);

}  // namespace ops
