/*
 * Serves the files of one resource folder, from memory where a worker has already fetched them and
 * from the disk otherwise. ReadAhead hands a folder to a worker and stores the bytes it brings
 * under their relative paths; ReadText takes them from there, and ReadJson parses what ReadText
 * gives. The store has no lock, so a call from another thread goes past it to the disk. SetFolder
 * empties the store, so it has to come before the reading ahead.
 */
#include "engine/core/resources.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/record_json.hpp"
#include "engine/core/workers.hpp"

namespace scoop {
namespace {

namespace fs = std::filesystem;

fs::path resourceFolder;

// What was read ahead from the folder, on the main thread only.
struct ReadAheadFiles {
    std::set<std::string, std::less<>> folders;
    // Keyed as ReadBelow spells the paths, such as "content/a.json"; another spelling of the same
    // path misses and goes to the disk.
    std::map<std::string, std::string, std::less<>> files;
    // Read by the main thread while some folder was still being read ahead, and so not to be kept when it arrives.
    std::set<std::string, std::less<>> taken;
    int reading = 0;
    // Of the resource folder, so that what arrives from one before the last is dropped.
    unsigned folderNumber = 0;
};

ReadAheadFiles readAhead;

// The number moves on here too, so that a worker's result that arrives after this is dropped.
const RegisterSystem kShutdown(Phase::Shutdown, [] { readAhead = {.folderNumber = readAhead.folderNumber + 1}; });

using Files = std::vector<std::pair<std::string, std::string>>;

// Quietly: the main thread's own reading names what is wrong.
Files ReadBelow(const fs::path& root, const fs::path& start) {
    Files files;
    // A missing folder just gives an empty loop, but stepping the iterator can still throw; what
    // was gathered until then is kept.
    try {
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(start, ignored)) {
            if (!entry.is_regular_file(ignored)) continue;
            if (std::optional<std::string> bytes = Resources::ReadFile(entry.path()))
                files.emplace_back(entry.path().lexically_relative(root).generic_string(), std::move(*bytes));
        }
    } catch (const std::exception&) {
        return files;
    }
    return files;
}

// The file's bytes, if they were read ahead: they are given once.
std::optional<std::string> TakeReadAhead(std::string_view path) {
    if (!Workers::OnMainThread()) return std::nullopt;
    const auto ahead = readAhead.files.find(path);
    if (ahead == readAhead.files.end()) {
        if (readAhead.reading > 0) readAhead.taken.emplace(path);
        return std::nullopt;
    }
    std::string bytes = std::move(ahead->second);
    readAhead.files.erase(ahead);
    return bytes;
}

std::optional<fs::path> Locate(std::string_view path) {
    const fs::path relative(path);
    // An absolute path would replace the folder when joined to it. A ".." is refused even in
    // "a/../b", which would stay inside.
    const bool escapes = relative.is_absolute() || path.find('\0') != std::string_view::npos ||
                         std::find(relative.begin(), relative.end(), "..") != relative.end();
    return escapes ? std::nullopt : std::optional(resourceFolder / relative);
}

}  // namespace

void Resources::SetFolder(fs::path folder) {
    resourceFolder = std::move(folder);
    readAhead = {.folderNumber = readAhead.folderNumber + 1};
}

std::optional<fs::path> Resources::FindFile(std::string_view path) {
    const std::optional<fs::path> file = Locate(path);
    // What is in memory was a regular file when it was read, so the disk need not be asked.
    if (file && Workers::OnMainThread() && readAhead.files.contains(path)) return file;
    std::error_code ignored;
    return file && fs::is_regular_file(*file, ignored) ? file : std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    if (std::optional<std::string> ahead = TakeReadAhead(path)) return ahead;
    const std::optional<fs::path> file = FindFile(path);
    return file ? ReadFile(*file) : std::nullopt;
}

void Resources::ReadAhead(std::string_view folder) {
    // The folder is entered before its path is checked, so a repeated call, such as LoadContent
    // makes, costs one lookup even for a refused path.
    if (!Workers::OnMainThread() || !readAhead.folders.emplace(folder).second) return;
    const std::optional<fs::path> start = Locate(folder);
    if (!start) return;
    ++readAhead.reading;
    auto files = std::make_shared<Files>();
    Workers::Run([files, root = resourceFolder, start = *start] { *files = ReadBelow(root, start); },
                 [files, number = readAhead.folderNumber] {
                     // The count of readings was reset along with the store, so a late result must
                     // leave before the decrement: it would take 0 to -1, or count off a folder of
                     // the new store.
                     if (number != readAhead.folderNumber) return;
                     for (auto& [path, bytes] : *files)
                         if (!readAhead.taken.contains(path))
                             readAhead.files.emplace(std::move(path), std::move(bytes));
                     // The taken paths are not sorted by folder, so they are kept until the last
                     // folder has arrived.
                     if (--readAhead.reading == 0) readAhead.taken.clear();
                 });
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
