#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/host/build_info.hpp"

namespace scoop::platform {

using TextList = std::vector<std::string>;
using TextMap = std::map<std::string, std::string>;

enum class Reachability { NotReachable, Carrier, LocalNetwork };

// Every host, key and identifier of the game, and the switches of the local services. The members are listed in
// settings.def and explained in docs/settings.md. An empty address means that the service does not exist.
struct SettingValues {
#define SETTING(Type, name, shipped) Type name = shipped;
#include "platform/settings.def"
#undef SETTING

    // Replaces the values that a JSON file names. Throws std::runtime_error naming the file, the line and the key
    // of the first fault, and then changes nothing.
    void Overlay(const std::filesystem::path& file);

    static TextList Keys();
};

// The settings in force: the shipped values until `Start` overlays them. The services read them at each use, so a
// test may assign one at any time.
SettingValues& Settings();

}  // namespace scoop::platform
