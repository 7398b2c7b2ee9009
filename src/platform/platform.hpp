#pragma once

#include <filesystem>

namespace scoop::platform {

struct StartOptions {
    // Empty: $XDG_DATA_HOME/scoopstream.
    std::filesystem::path dataFolder;
    // Empty: $XDG_CONFIG_HOME/scoopstream/settings.json, when it exists.
    std::filesystem::path settingsFile;
};

// Reads the settings, claims the data folder and creates the services, which are then reached through `Prefs()`,
// `Http()`, `Ads()` and their like, each declared beside its interface. Throws std::runtime_error with one line for
// the player when the settings are bad, or the folder cannot be written or is in use by another game.
void Start(const StartOptions& options = {});

// Writes the preferences, abandons what is in flight without calling back, and lets go of the data folder. `Start`
// may follow again. Harmless when not started.
void Stop();

bool IsStarted();

}  // namespace scoop::platform
