#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scoop {

using Json = nlohmann::ordered_json;

// A file or a text that is not what it should be. The message names the place.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The baked assets, by path relative to their folder. A path that would leave that folder finds nothing.
class Resources {
public:
    // Also drops what was read ahead from the folder before.
    static void SetFolder(std::filesystem::path folder);
    static std::optional<std::filesystem::path> FindFile(std::string_view path);
    static std::optional<std::string> ReadText(std::string_view path);
    // Reads the files in and below a folder on a worker, once for each folder, so that the main thread's first
    // ReadText of each finds it in memory: a file read in a frame, such as a rig's as a popup is built, can wait tens
    // of milliseconds for the disk when the machine is busy. Each is kept until it has been read once. A file that the
    // main thread reads first is read there, as ever, and what cannot be read ahead is left to that reading to report.
    static void ReadAhead(std::string_view folder);
    // The whole of a file already found, which may be read from any thread.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
    // Throws DataError, naming the file and the place, if it is missing or malformed.
    static Json ReadJson(std::string_view path);
    // The paths of the files in and below a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);
};

}  // namespace scoop
