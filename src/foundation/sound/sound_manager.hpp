#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

// Plays every sound of the game on pooled sources. The sound switch governs one-shots and the music switch loops; a
// clip loops at most once. Each play gives the source that it used, or null when nothing was started.
class SoundManager : public SingleInstance<SoundManager> {
public:
    static inline bool isSoundOn = true;
    static inline bool isMusicOn = true;

    // The pool's template for sources.
    std::string objectName = "SoundObject";

    static SoundManager& getInstance();
    // Takes the switches from the settings, and silences or restarts the loops to match.
    static void UpdateSoundMusicSetup();
    static bool GetSoundOn();
    static bool GetMusicOn();
    static void SetSoundOn(bool isOn);
    static void SetMusicOn(bool isOn);

    void Awake() override;

    // By resource path. This form needs the sound switch for loops too.
    AudioSource* PlaySound(const std::string& path, bool loop = false, float volume = 1);
    // A loop asked for while music is off waits, stopped, for the next unmute.
    AudioSource* PlaySound(const AudioClip& clip, bool loop = false, float volume = 1);
    AudioSource* PlaySoundWithIntro(const AudioClip& clip, const AudioClip& intro, bool loop = false, float volume = 1);
    // In the next frame.
    void PlaySoundDelayed(const AudioClip& clip, bool loop = false, float volume = 1);
    void StopSoundLoop(const AudioClip& clip);
    void MuteLoopSound();
    // Loops that are not playing start from their beginning.
    void UnMuteLoopSound();

    // The blender has one source of its own, so each of these cuts off the one before.
    AudioSource* PlaySoundBlender(const AudioClip& loopClip, const AudioClip& intro, float volume = 1);
    AudioSource* PlaySoundBlenderEnd(const AudioClip& clip, bool loop = false, float volume = 1);
    void StopBlenderSound();

    // On the caller's source, cutting off what that was playing.
    AudioSource* PlaySoundCharacter(Ref<AudioSource> source, const AudioClip& clip, float volume = 1);
    AudioSource* PlaySoundWithSource(Ref<AudioSource> source, const AudioClip& clip, bool loop = false,
                                     float volume = 1);

    // Prepares a list of music at a random place. Each PlayMusicList that finds it silent plays its next clip.
    void PlayBGmusicXmas(std::vector<AudioClip> list, float volume = 1);
    void PlayMusicList();

private:
    AudioSource* PlayPooled(const AudioClip& clip, const AudioClip& intro, bool loop, float volume);
    AudioSource& TakeSource();
    // Takes a source for good when the slot has none.
    AudioSource& Reserved(Ref<AudioSource>& slot);
    std::vector<Ref<AudioSource>>::iterator FindLoop(const AudioClip& clip);

    std::map<std::string, AudioClip> listSounds;
    std::vector<Ref<AudioSource>> loopAudioSources;
    Ref<AudioSource> m_BlenderSound;

    std::vector<AudioClip> clips;
    Ref<AudioSource> audiosource;
    int currentClipIndex = 0;
    // Whether the music list may sound; muting clears it.
    bool isSoundXmas = false;
};

}  // namespace scoop
