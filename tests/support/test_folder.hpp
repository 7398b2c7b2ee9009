#pragma once

#include <filesystem>

namespace scoop {

// An empty folder that belongs to the running test and is removed after it.
const std::filesystem::path& TestFolder();

// The project's build/ folder, found from where the test program lies; its parent holds the sources.
inline std::filesystem::path BuildFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

}  // namespace scoop
