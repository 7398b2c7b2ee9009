#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/mixer.hpp"

namespace scoop {

// Plays a mixer through the default sound device. Where there is none it does nothing, and the game plays on silently.
class SoundDevice {
public:
    SoundDevice();
    ~SoundDevice();

private:
    std::optional<Mixer> m_Mixer;
    std::uint32_t m_Device = 0;
};

}  // namespace scoop
