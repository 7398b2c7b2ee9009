#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace scoop::platform {

// The folder that holds the save and everything else that the game writes. It exists and is this process's alone.
const std::filesystem::path& DataFolder();

// The file's bytes; none when there is no such file. Throws std::system_error when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces a file, creating its folder when needed, so that a kill or a power cut at any moment leaves the old or the
// new bytes. Only the owner can read it. Throws std::system_error naming the file.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Renames a damaged file to a name that is not taken yet ("x.damaged", "x.damaged-2", ...) and returns that.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace scoop::platform
