/*
 * Starts the local platform with the test's own folder for data and configuration, then gives the
 * device the same fixed values; a restart stops it and repeats these steps.
 */
#include "support/platform/test_platform.hpp"

#include <cstdlib>

#include "support/test_folder.hpp"

namespace scoop {

void TestPlatform::Start() {
    setenv("XDG_CONFIG_HOME", (TestFolder() / "config").c_str(), 1);
    platform::Start({.dataFolder = TestFolder()});
    platform::Settings().urlOpener.clear();

    platform::LocalDevice& device = platform::Local().device;
    device.language = platform::SystemLanguage::English;
    device.systemMemoryMb = 8192;
    device.freeMemoryMb = 4096;
    device.batteryLevel = 1;
}

void TestPlatform::Restart() {
    platform::Stop();
    Start();
}

}  // namespace scoop
