/*
 * Turns requests for sounds into clip lookups and calls to SoundManager. Single tracks go through
 * StartMusic, random choices through StartRandomMusic and whole lists through StartPlaylist. They
 * share currentMusic, which tells whether the wanted music is already on, and m_Loops, which lists
 * the clips that StopAllMusic has to stop. Any new music calls StopAllMusic first, which clears
 * both.
 */
#include "shell/sound/sound_config.hpp"

#include "engine/core/random.hpp"
#include "foundation/sound/sound_manager.hpp"

namespace scoop {
namespace {

constexpr const char* kPath = "Prefabs/Manager/SoundConfig";
constexpr float kMusicVolume = 0.7f;

void BuildSoundConfig(Node& root) {
    const std::vector<AudioClip> all = AudioClip::LoadAll("Sound");
    const auto named = [&all](std::string_view prefix) {
        // Filters a copy, so that one load of the folder serves all four lists.
        std::vector<AudioClip> clips = all;
        std::erase_if(clips, [prefix](const AudioClip& clip) { return !clip.Name().starts_with(prefix); });
        return clips;
    };
    auto& config = root.Add<SoundConfig>();
    config.sfx_bgm_home = named("sfx_bgm_home");
    config.sfx_bgm_live = named("sfx_bgm_live");
    config.sfx_bgm_playlst_ingame = named("sfx_bgm_playlst_ingame");
    config.sfx_bgm_xmas = named("sfx_bgm_xmas");
    config.sfx_happy = AudioClip::Find("Sound/sfx_happy");
    config.sfx_spicy = AudioClip::Find("Sound/sfx_spicy");
}

const RegisterTemplate kTemplate(kPath, BuildSoundConfig);

}  // namespace

SoundConfig& SoundConfig::getInstance() { return InstanceOrLoad(kPath, "SoundConfig"); }

AudioClip SoundConfig::Clip(std::string_view name) { return AudioClip::Find("Sound/" + std::string(name)); }

void SoundConfig::Play(std::string_view name, float volume) {
    SoundManager::getInstance().PlaySound(Clip(name), false, volume);
}

void SoundConfig::PlayOn(Ref<AudioSource> source, std::string_view name, bool loop) {
    SoundManager::getInstance().PlaySoundWithSource(source, Clip(name), loop);
}

void SoundConfig::PlayCharacter(Ref<AudioSource> source, std::string_view name) {
    SoundManager::getInstance().PlaySoundCharacter(source, Clip(name));
}

void SoundConfig::PlayEither(Ref<AudioSource> source, std::string_view first, std::string_view second) {
    PlayCharacter(source, Random::Range(0, 2) == 0 ? first : second);
}

void SoundConfig::PlaySoundFoodScoop(FoodScoopSoundType type) {
    static constexpr std::string_view kClips[] = {
        "sfx_scoop_food1", "sfx_scoop_food2", "sfx_scoop_food3",  "sfx_scoop_corn",   "sfx_scoop_egg",
        "sfx_scoop_pasta", "sfx_scoop_peel",  "sfx_scoop_liquid", "sfx_scoop_pencil", "sfx_scoop_squirt"};
    // The table starts at Food1. The subtraction is unsigned, so a type below Food1 wraps to a
    // huge index and the single check rejects both ends.
    const size_t index = static_cast<size_t>(type) - static_cast<size_t>(FoodScoopSoundType::Food1);
    if (index < std::size(kClips)) Play(kClips[index]);
}

void SoundConfig::PlaySoundEat(FoodSound sound, Ref<AudioSource> source) {
    static constexpr std::string_view kClips[] = {
        "sfx_eat_cream", "sfx_snack",       "sfx_snack2",         "sfx_eat",
        "sfx_eat2",      "sfx_crispy_food", "sfx_crispy_noodles", "sfx_drink"};
    const auto index = static_cast<size_t>(sound);
    if (index < std::size(kClips)) PlayCharacter(source, kClips[index]);
}

void SoundConfig::PlayBlenderSound() {
    SoundManager::getInstance().PlaySoundBlender(Clip("sfx_blender_loop"), Clip("sfx_blender_start"));
}

void SoundConfig::PlayBlenderEndSound() { SoundManager::getInstance().PlaySoundBlenderEnd(Clip("sfx_blender_end")); }

void SoundConfig::StopBlenderSound() { SoundManager::getInstance().StopBlenderSound(); }

void SoundConfig::PlayMusicHome() { StartRandomMusic(sfx_bgm_home); }

void SoundConfig::PlayMusicLive() { StartRandomMusic(sfx_bgm_live); }

void SoundConfig::PlayMusicInGameList() { StartPlaylist(sfx_bgm_playlst_ingame, 0.59f); }

void SoundConfig::PlayMusicHomeXmas() { StartPlaylist(sfx_bgm_xmas, 0.6f); }

void SoundConfig::PlayBGNoise(float volume) { StartLoop(Clip("sfx_bg_noise"), volume); }

void SoundConfig::StopAllMusic() {
    SoundManager& manager = SoundManager::getInstance();
    manager.MuteLoopSound();
    currentMusic = {};
    // The exchange empties m_Loops before the first stop. A clip that was started twice is listed
    // twice and stopped twice.
    for (const AudioClip& clip : std::exchange(m_Loops, {})) manager.StopSoundLoop(clip);
}

// The track must not be a reference to currentMusic, which StopAllMusic clears before it is copied
// here. With an empty clip the old music still stops, and silence follows.
void SoundConfig::StartMusic(const AudioClip& track) {
    StopAllMusic();
    currentMusic = track;
    StartLoop(track, kMusicVolume);
}

void SoundConfig::StartRandomMusic(const std::vector<AudioClip>& tracks) {
    // An empty list leaves the present music playing.
    if (tracks.empty()) return;
    const AudioClip& track = Random::Pick(tracks);
    if (track != currentMusic) StartMusic(track);
}

void SoundConfig::StartPlaylist(const std::vector<AudioClip>& tracks, float volume) {
    // Any track of the list counts as the list being on, so a repeated call does not restart it.
    if (tracks.empty() || std::ranges::count(tracks, currentMusic) > 0) return;
    StopAllMusic();
    // Only the first track is recorded, whichever one is playing later; that is enough for the
    // check above. The list does not enter m_Loops.
    currentMusic = tracks.front();
    SoundManager::getInstance().PlayBGmusicXmas(tracks, volume);
}

void SoundConfig::StartLoop(const AudioClip& clip, float volume) {
    // Empty clips are turned away before the push, so m_Loops holds only clips that were really
    // started.
    if (!clip) return;
    m_Loops.push_back(clip);
    SoundManager::getInstance().PlaySound(clip, true, volume);
}

}  // namespace scoop
