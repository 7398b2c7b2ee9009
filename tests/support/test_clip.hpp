#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/resources.hpp"
#include "support/test_folder.hpp"

namespace scoop {

// A clip that holds one level, so that a mix tells which clips are in it. The test's folder becomes the resource
// folder.
inline AudioClip MakeTestClip(const std::string& name, double seconds, double level = 0, int rate = Mixer::kRate) {
    const std::string command = fmt::format("sox -r {} -n -C 10 '{}/{}.ogg' trim 0 {} dcshift {}", rate,
                                            TestFolder().string(), name, seconds, level);
    EXPECT_EQ(std::system(command.c_str()), 0);
    Resources::SetFolder(TestFolder());
    return AudioClip::Find(name);
}

}  // namespace scoop
