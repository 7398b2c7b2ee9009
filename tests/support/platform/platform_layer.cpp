// Runs the platform beside every stepped engine, on the test's own folder. Nothing of the developer's machine shows
// through: no settings file of theirs is read, no address is really opened, and the device is always the same one.

#include <cstdlib>

#include "platform/local/local_services.hpp"
#include "platform/platform.hpp"
#include "support/stepped_engine.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

void StartPlatform(const TestOptions& options) {
    const std::filesystem::path settingsFile = TestFolder().parent_path() / "settings.json";
    platform::WriteFileAtomically(settingsFile, options.settings.empty() ? "{}" : options.settings);
    platform::Settings().urlOpener.clear();
    platform::Start({TestFolder(), settingsFile});
    setenv("no_proxy", "127.0.0.1", 1);

    platform::LocalServices& local = platform::Local();
    local.http.lockstep = true;
    local.device.language = platform::SystemLanguage::English;
    local.device.systemMemoryMb = 8192;
    local.device.freeMemoryMb = 4096;
    local.device.batteryLevel = 1;
}

const RegisterTestLayer kLayer(StartPlatform, platform::Stop);

}  // namespace
}  // namespace scoop
