// Starts the platform with the engine: on the test's own folder, and never with the developer's settings.

#include <fstream>

#include "platform/platform.hpp"
#include "support/stepped_engine.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

void StartPlatform(const TestOptions& options) {
    const auto settings = TestFolder().parent_path() / "settings.json";
    std::ofstream(settings) << (options.settings.empty() ? "{}" : options.settings);
    platform::Start({TestFolder(), settings});
}

const RegisterTestLayer kPlatform(StartPlatform, platform::Stop);

}  // namespace
}  // namespace scoop
