#pragma once

#include <filesystem>

namespace scoop {

// An empty folder that belongs to the running test and is removed after it.
const std::filesystem::path& TestFolder();

// The folder of the build that this test program belongs to, such as build/test, which also holds its game.
inline std::filesystem::path ProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

// The project's build/ folder, found from where the test program lies; its parent holds the sources.
inline std::filesystem::path BuildFolder() { return ProgramFolder().parent_path(); }

}  // namespace scoop
