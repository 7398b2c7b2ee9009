/*
 * Plays sounds on sources drawn from an object pool. A one-shot goes back to the pool after its
 * length, a loop stays in loopAudioSources until StopSoundLoop returns it, and the blender and the
 * music list each hold on to a source of their own. The static switches are read at the moment of
 * each play. SetMusicOn changes the switch and the setting but leaves running loops alone;
 * UpdateSoundMusicSetup is the step that brings them in line.
 */
#include "foundation/sound/sound_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "foundation/pooling/pooling.hpp"
#include "foundation/settings/game_setting.hpp"

namespace scoop {

namespace {

constexpr const char* kManagerPath = "Prefabs/Manager/SoundManager";

const RegisterTemplate kManager(kManagerPath, [](Node& root) { root.Add<SoundManager>(); });
const RegisterTemplate kSource("Prefabs/SoundObject", [](Node& root) { root.Add<AudioSource>(); });
// Static switches outlive the instance, so shutdown puts them back to their starting values by
// hand.
const RegisterSystem kResetSwitches(Phase::Shutdown, [] { SoundManager::isSoundOn = SoundManager::isMusicOn = true; });

AudioSource* Restart(AudioSource& source, const AudioClip& clip, const AudioClip& intro, bool loop, float volume) {
    source.Stop();
    source.clip = clip;
    source.loop = loop;
    source.volume = volume;
    if (intro)
        source.PlayWithIntro(intro);
    else
        source.Play();
    return &source;
}

}  // namespace

SoundManager& SoundManager::getInstance() {
    // A manager already present in the scenes is adopted first, so the template is loaded only
    // when there is none.
    return FindInstance() ? *instance : InstanceOrLoad(kManagerPath, "SoundManager");
}

void SoundManager::UpdateSoundMusicSetup() {
    isSoundOn = GetSoundOn();
    isMusicOn = GetMusicOn();
    if (isMusicOn)
        getInstance().UnMuteLoopSound();
    else
        getInstance().MuteLoopSound();
}

bool SoundManager::GetSoundOn() { return GameSetting::getInstance().SOUND; }

bool SoundManager::GetMusicOn() { return GameSetting::getInstance().MUSIC; }

void SoundManager::SetSoundOn(bool isOn) {
    isSoundOn = isOn;
    GameSetting::getInstance().SaveSetting_Sound(isOn);
}

void SoundManager::SetMusicOn(bool isOn) {
    isMusicOn = isOn;
    GameSetting::getInstance().SaveSetting_Music(isOn);
}

void SoundManager::Awake() {
    if (!ClaimInstance()) return;
    for (const AudioClip& clip : AudioClip::LoadAll("Sound")) {
        // The key has the form of the paths given to PlaySound: a clip named "click" is kept as
        // "Sound/click".
        const std::string path = "Sound/" + clip.Name();
        listSounds[path] = clip;
        Log::Info("Sound load: {}", path);
    }
}

AudioSource* SoundManager::PlaySound(const std::string& path, bool loop, float volume) {
    Log::Info("Play sound: {}", path);
    if (!isSoundOn) return nullptr;
    // Indexing adds an empty entry for an unknown path. As this is a reference, a clip found below
    // is stored in that entry, and later plays of the path skip the search.
    AudioClip& clip = listSounds[path];
    if (!clip) clip = AudioClip::Find(path);
    return PlaySound(clip, loop, volume);
}

AudioSource* SoundManager::PlaySound(const AudioClip& clip, bool loop, float volume) {
    return PlayPooled(clip, {}, loop, volume);
}

AudioSource* SoundManager::PlaySoundWithIntro(const AudioClip& clip, const AudioClip& intro, bool loop, float volume) {
    return intro ? PlayPooled(clip, intro, loop, volume) : nullptr;
}

void SoundManager::PlaySoundDelayed(const AudioClip& clip, bool loop, float volume) {
    // The clip is copied into the callback, since the caller's reference may be gone by the next
    // frame. The switches are tested then, not now.
    After(NextFrame(), [=, this] { PlaySound(clip, loop, volume); });
}

AudioSource* SoundManager::PlayPooled(const AudioClip& clip, const AudioClip& intro, bool loop, float volume) {
    // A loop is refused if its clip is already listed, even when muted, and a one-shot if sound is
    // off. The music switch refuses nothing here.
    if (!clip || (loop ? FindLoop(clip) != loopAudioSources.end() : !isSoundOn)) return nullptr;
    AudioSource& source = TakeSource();
    Restart(source, clip, intro, loop, volume);
    if (loop) {
        loopAudioSources.emplace_back(source);
        source.GetNode().SetParent(&GetNode());
        // The source stays listed with its clip and volume set, so UnMuteLoopSound has only to
        // call Play.
        if (!isMusicOn) source.Stop();
    } else {
        // The wait covers both parts: an intro of 2 and a clip of 5 return the source after 7.
        Pooling::Instance().ReturnObject(objectName, source.GetNode(), clip.Length() + (intro ? intro.Length() : 0));
    }
    return &source;
}

void SoundManager::StopSoundLoop(const AudioClip& clip) {
    const auto found = FindLoop(clip);
    if (found == loopAudioSources.end()) return;
    // Taken before the erase, which makes the iterator invalid. The entry leaves the list before
    // the source returns to the pool, so FindLoop cannot match a source that has been given back.
    AudioSource& source = **found;
    loopAudioSources.erase(found);
    source.Stop();
    Pooling::Instance().ReturnImmediately(objectName, source.GetNode());
}

// Stopped loops keep their place in the list, which is how UnMuteLoopSound finds them again.
void SoundManager::MuteLoopSound() {
    for (const Ref<AudioSource>& source : loopAudioSources)
        if (source) source->Stop();
    if (audiosource) audiosource->Stop();
    isSoundXmas = false;
}

void SoundManager::UnMuteLoopSound() {
    for (const Ref<AudioSource>& source : loopAudioSources)
        if (source && !source->IsPlaying()) source->Play();
    // Must come before PlayMusicList, which would otherwise start a clip and stop it again in the
    // same call.
    isSoundXmas = true;
    PlayMusicList();
}

AudioSource* SoundManager::PlaySoundBlender(const AudioClip& loopClip, const AudioClip& intro, float volume) {
    return isSoundOn && loopClip && intro ? Restart(Reserved(m_BlenderSound), loopClip, intro, true, volume) : nullptr;
}

AudioSource* SoundManager::PlaySoundBlenderEnd(const AudioClip& clip, bool loop, float volume) {
    return (isSoundOn || loop) && clip ? Restart(Reserved(m_BlenderSound), clip, {}, loop, volume) : nullptr;
}

void SoundManager::StopBlenderSound() {
    if (m_BlenderSound) m_BlenderSound->Stop();
}

AudioSource* SoundManager::PlaySoundCharacter(Ref<AudioSource> source, const AudioClip& clip, float volume) {
    return PlaySoundWithSource(std::move(source), clip, false, volume);
}

AudioSource* SoundManager::PlaySoundWithSource(Ref<AudioSource> source, const AudioClip& clip, bool loop,
                                               float volume) {
    return isSoundOn && source && clip ? Restart(*source, clip, {}, loop, volume) : nullptr;
}

void SoundManager::PlayBGmusicXmas(std::vector<AudioClip> list, float volume) {
    clips = std::move(list);
    currentClipIndex = Random::Range(0, static_cast<int>(clips.size()));
    isSoundXmas = true;
    // Reserved fills audiosource if it is empty, so the next line can use it. The volume is kept
    // on the source, where PlayMusicList reads it for each clip.
    Reserved(audiosource).volume = volume;
    audiosource->Stop();
}

void SoundManager::PlayMusicList() {
    if (clips.empty()) return;
    AudioSource& source = Reserved(audiosource);
    if (!source.IsPlaying() && isMusicOn) {
        Restart(source, clips[currentClipIndex], {}, false, source.volume);
        // Wraps at the end of the list: with 3 clips, index 2 is followed by 0.
        currentClipIndex = (currentClipIndex + 1) % static_cast<int>(clips.size());
    }
    // Reads the flag and sets it in one step. The first call after a mute finds it false and
    // silences the source; the calls after that leave it playing.
    if (!std::exchange(isSoundXmas, true)) source.Stop();
}

AudioSource& SoundManager::TakeSource() {
    return Pooling::Instance().SpawnObject(objectName, true, GetNode().Position()).Require<AudioSource>();
}

AudioSource& SoundManager::Reserved(Ref<AudioSource>& slot) {
    // The slot also counts as empty once its source is destroyed, and then gets a new one.
    if (!slot) {
        slot = TakeSource();
        slot->GetNode().SetParent(&GetNode());
    }
    return *slot;
}

std::vector<Ref<AudioSource>>::iterator SoundManager::FindLoop(const AudioClip& clip) {
    // Destroyed sources are skipped. The match is on the clip the source holds now, so a listed
    // source must keep its clip.
    return std::ranges::find_if(loopAudioSources, [&](const auto& source) { return source && source->clip == clip; });
}

}  // namespace scoop
