/*
 * Reads and writes text files below the platform's data folder. Every path comes from the
 * two-argument GetFilePath, which the forms without a folder reach with "Data", so its check
 * covers reads, writes and existence tests alike. The save without a folder lets errors pass to
 * its caller, while the one with a folder turns them into false.
 */
#include "foundation/utils/file_utils.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "platform/files.hpp"

namespace scoop::MyUtils {

namespace {

constexpr const char* kDataFolder = "Data";

void Save(std::string_view text, const std::string& path) {
    Log::Info("Save string from file: {}", path);
    platform::WriteFileAtomically(path, text);
}

}  // namespace

void SaveStringToFile(std::string_view text, const std::string& fileName) { Save(text, GetFilePath(fileName)); }

bool SaveStringToFile(std::string_view text, const std::string& folder, const std::string& fileName) {
    try {
        // The path is built inside the try, so a refused name also ends as a warning and false.
        Save(text, GetFilePath(folder, fileName));
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Save string fail: {}", error.what());
        return false;
    }
}

std::optional<std::string> ReadStringFromFile(const std::string& fileName) {
    return ReadStringFromFile(kDataFolder, fileName);
}

std::optional<std::string> ReadStringFromFile(const std::string& folder, const std::string& fileName) {
    const std::string path = GetFilePath(folder, fileName);
    Log::Info("Read string from file: {}", path);
    return platform::ReadFile(path);
}

bool IsFileExist(const std::string& fileName) { return std::filesystem::is_regular_file(GetFilePath(fileName)); }

std::string GetFilePath(const std::string& fileName) { return GetFilePath(kDataFolder, fileName); }

std::string GetFilePath(const std::string& folder, const std::string& fileName) {
    const std::filesystem::path relative = folder + "/" + fileName;
    // The test goes component by component: "a/../b" is refused, while a name such as "a..b"
    // passes.
    if (std::count(relative.begin(), relative.end(), "..") > 0)
        throw std::invalid_argument(fmt::format("\"{}\" leads out of the data folder", relative.string()));
    return platform::DataFolder().string() + "/" + relative.string();
}

}  // namespace scoop::MyUtils
