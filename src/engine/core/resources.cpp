#include "engine/core/resources.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/record_json.hpp"

namespace scoop {
namespace {

namespace fs = std::filesystem;

fs::path resourceFolder;

std::optional<fs::path> Locate(std::string_view path) {
    const fs::path relative(path);
    const bool escapes = relative.is_absolute() || path.find('\0') != std::string_view::npos ||
                         std::find(relative.begin(), relative.end(), "..") != relative.end();
    return escapes ? std::nullopt : std::optional(resourceFolder / relative);
}

}  // namespace

void Resources::SetFolder(fs::path folder) { resourceFolder = std::move(folder); }

std::optional<fs::path> Resources::FindFile(std::string_view path) {
    const std::optional<fs::path> file = Locate(path);
    std::error_code ignored;
    return file && fs::is_regular_file(*file, ignored) ? file : std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    const std::optional<fs::path> file = FindFile(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

Json Resources::ReadJson(std::string_view path) {
    const std::optional<std::string> text = ReadText(path);
    if (!text) throw DataError(std::string(path) + ": there is no such resource");
    return ParseJson(*text, path);
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> paths;
    const std::optional<fs::path> start = Locate(folder);
    if (!start) return paths;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(*start, ignored))
        if (entry.is_regular_file(ignored))
            paths.push_back(entry.path().lexically_relative(resourceFolder).generic_string());
    std::ranges::sort(paths);
    return paths;
}

}  // namespace scoop
