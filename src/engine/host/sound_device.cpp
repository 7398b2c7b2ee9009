/*
 * Plays a mixer's output by handing its address to SDL's audio callback, which pulls samples as
 * the device needs them. The mixer is therefore made before the device opens, and the destructor
 * closes the device before the mixer member goes.
 */
#include "engine/host/sound_device.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.hpp"

namespace scoop {
namespace {

// The sound libraries print a page of complaints when they find no card.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(m_Saved, STDERR_FILENO);
        close(m_Saved);
    }

private:
    // Set before the constructor's body runs, so it holds the original standard error and not
    // /dev/null.
    int m_Saved = dup(STDERR_FILENO);
};

SDL_AudioDeviceID Open(Mixer& mixer) {
    SDL_AudioSpec wanted{.freq = Mixer::kRate, .format = AUDIO_F32SYS, .channels = 2, .samples = 1024};
    wanted.userdata = &mixer;
    wanted.callback = [](void* source, Uint8* bytes, int size) {
        // The size comes in bytes: 1024 stereo frames are 8192 bytes, so the mixer gets 2048
        // floats.
        static_cast<Mixer*>(source)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    const MutedStandardError muted;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
}

}  // namespace

SoundDevice::SoundDevice() {
    m_Device = Open(m_Mixer.emplace());
    if (m_Device) {
        SDL_PauseAudioDevice(m_Device, 0);
    } else {
        Log::Info("Playing without sound: {}", SDL_GetError());
        m_Mixer.reset();
    }
}

SoundDevice::~SoundDevice() {
    if (m_Device) SDL_CloseAudioDevice(m_Device);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace scoop
