#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"

namespace scoop {

class Voice;
struct AudioClipData;

// A cheap, shared handle to a sound; false when empty. It is streamed from its file whenever it plays.
class AudioClip {
public:
    AudioClip() = default;

    // By resource path, such as "Sound/sfx_click"; empty when there is none.
    static AudioClip Find(std::string_view path);
    static std::vector<AudioClip> LoadAll(std::string_view folder);

    explicit operator bool() const { return m_Data != nullptr; }
    bool operator==(const AudioClip&) const = default;
    // The path's last word.
    std::string Name() const;
    float Length() const;

private:
    friend class AudioSource;
    std::shared_ptr<AudioClipData> m_Data;
};

// Plays one clip at a time, plus any one-shots, and falls silent when it is disabled. IsPlaying follows the real clock,
// so it answers the same with or without a sound device.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;

    // From the beginning; nothing without a clip.
    void Play();
    // Plays the intro once and then, without a gap, the clip.
    void PlayWithIntro(const AudioClip& intro);
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;

    ~AudioSource() override { Stop(); }
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

private:
    struct Playback {
        AudioClip clip;
        bool oneShot = false;
        float volumeScale = 1;
        double position = 0;  // Seconds into the clip at m_Stamp; negative while it waits for an intro.
        std::shared_ptr<Voice> voice;
    };

    void Begin(Playback playback);
    void Sound(Playback& playback) const;
    void Adjust(const Playback& playback) const;
    bool HasEnded(const Playback& playback) const;
    double Elapsed() const;
    void CatchUp();
    void Silence();

    std::vector<Playback> m_Playbacks;
    double m_Stamp = 0;
    bool m_Paused = false;
};

class Audio {
public:
    static void SetMasterVolume(float volume);
    static float MasterVolume();
    static void SetPaused(bool paused);
    // The names of the most recently started clips, oldest first.
    static std::vector<std::string> RecentlyPlayed();
};

}  // namespace scoop
