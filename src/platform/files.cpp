/*
 * Reads and replaces whole files through POSIX calls, and moves damaged ones out of the way.
 * Failed calls end in Fail, which turns errno into an exception, except in SetAside, where
 * std::filesystem throws its own.
 */
#include "platform/files.hpp"

#include <fcntl.h>
#include <fmt/format.h>

#include <system_error>

#include "platform/local/descriptor.hpp"

namespace scoop::platform {
namespace {

[[noreturn]] void Fail(const char* verb, const std::filesystem::path& file) {
    // Saved first, because building the message may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", verb, file.string()));
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in && errno == ENOENT) return std::nullopt;
    if (!in) Fail("read", file);
    std::string bytes;
    char buffer[16384];
    // A count of 0 is the end of the file. An interrupted read gives -1 with EINTR and is simply
    // tried again.
    while (const ssize_t count = read(in.Get(), buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) Fail("read", file);
        if (count > 0) bytes.append(buffer, static_cast<size_t>(count));
    }
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code shownByOpen;
    // An error here is not checked, since open then fails and reports it.
    std::filesystem::create_directories(file.parent_path(), shownByOpen);
    const std::string draft = file.string() + ".new";
    const Descriptor out(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!out) Fail("write", file);
    while (!bytes.empty()) {
        // write may take only part of the bytes; the rest goes in the next round.
        const ssize_t count = write(out.Get(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) Fail("write", file);
        if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
    }
    // The bytes must reach the disk before the rename, or a power cut could leave the file's name
    // on incomplete data.
    if (fsync(out.Get()) != 0 || rename(draft.c_str(), file.c_str()) != 0) Fail("write", file);
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
    std::filesystem::path kept = file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(kept); ++number) {
        kept = fmt::format("{}.damaged-{}", file.string(), number);
    }
    std::filesystem::rename(file, kept);
    return kept;
}

}  // namespace scoop::platform
