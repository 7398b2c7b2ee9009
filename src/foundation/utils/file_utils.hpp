#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text files in the application's writable folder, by default in its "Data" folder. A write replaces the file whole or
// not at all. A name that would lead out of the folder is refused.
namespace scoop::MyUtils {

// Throws when the file cannot be written.
void SaveStringToFile(std::string_view text, const std::string& fileName);
// Warns and gives false instead.
bool SaveStringToFile(std::string_view text, const std::string& folder, const std::string& fileName);
// None for a missing file; throws when it cannot be read.
std::optional<std::string> ReadStringFromFile(const std::string& fileName);
std::optional<std::string> ReadStringFromFile(const std::string& folder, const std::string& fileName);
bool IsFileExist(const std::string& fileName);
std::string GetFilePath(const std::string& fileName);
std::string GetFilePath(const std::string& folder, const std::string& fileName);

}  // namespace scoop::MyUtils
