#pragma once

#include "platform/local/local_services.hpp"
#include "platform/platform.hpp"
#include "platform/settings.hpp"

namespace scoop {

// Runs the platform on the test's own folder for as long as it lives. Nothing of the developer's machine shows through:
// the settings are the shipped ones (assign `platform::Settings()` to change one), no address is really opened, and
// the device is an English one with 8 GB and a full battery. Script the services through `platform::Local()`; their
// answers arrive as the engine runs frames. Let it outlive the engine.
class TestPlatform {
public:
    TestPlatform() { Start(); }
    ~TestPlatform() { platform::Stop(); }
    TestPlatform(const TestPlatform&) = delete;
    TestPlatform& operator=(const TestPlatform&) = delete;

    // The next launch: the data folder and the settings stay, scripted outcomes are forgotten.
    void Restart();

private:
    static void Start();
};

}  // namespace scoop
