#pragma once

#include <array>
#include <string>

#include "engine/rig/rig_data.hpp"

namespace scoop {

class Rig;

// The partner of one collaboration, made up anew at every search.
struct CollaboratorData {
    std::string name;
    std::string skinName;
    std::string wallNameCode;
    std::string tableNameCode;
    std::string petNameCode;
    // The rig that has her skin.
    RigData rigData;
};

// The faces that either streamer pulls at random.
inline constexpr std::array RANDOM_EMOTE{"happy", "before_eat", "excited", "gloat", "surprised"};

// Each leaves the figure idling.
void ShowLook(Rig& figure, const RigData& rigData, const std::string& skinName);
void ShowPlayerLook(Rig& figure);
// Loops that animation over her breathing.
void PlayFace(Rig& figure, const std::string& animation);

}  // namespace scoop
