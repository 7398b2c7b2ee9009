/*
 * Drives the face and the voice of a live's streamer as a small state machine over one animation
 * track. A face is either set at once or queued behind the running one, and kEmotes decides
 * whether an emote lasts, plays once or loops for some seconds before idle. Voices and the return
 * to State::Idle are delayed, so a new face first cancels what the last one left pending.
 * currentState and currentEmote are what turn repeated requests into nothing.
 */
#include "live/streamer/mukbang_character.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/random.hpp"
#include "engine/rig/rig.hpp"
#include "live/streamer/streamer_rig.hpp"
#include "shell/items/item_rigs.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

using Emote = CharacterEmoteType;

constexpr int kFaceTrack = 1;
// A marker rather than a time: the face is set at once, and no idle is queued behind it.
constexpr float kLasts = -1;
constexpr float kPlaysOnce = 0;

struct EmoteLook {
    Emote type;
    const char* animation;
    float idleAfter;  // Seconds of looping, kLasts or kPlaysOnce.
};

constexpr EmoteLook kEmotes[] = {
    {Emote::Angry, "angry", kLasts}, {Emote::Cry, "cry", kLasts}, {Emote::Disgust, "disgurt", kPlaysOnce},
    {Emote::Freezy, "freezy", 2},    {Emote::Gloat, "gloat", 2},  {Emote::Happy, "happy", 3},
    {Emote::Love, "love", 2},        {Emote::Spicy, "spicy", 2},
};

// Null for a type without a look, such as None or Eating. PlayEmote and JustPlayEmote take that as
// a wish to go back to idle.
const EmoteLook* LookOf(Emote type) {
    const auto found = std::ranges::find(kEmotes, type, &EmoteLook::type);
    return found == std::end(kEmotes) ? nullptr : found;
}

}  // namespace

void MukbangCharacter::Awake() {
    if (!m_Character->Data()) m_Character->SetData(LoadStreamerRig());
}

void MukbangCharacter::ResetState() {
    if (m_UsePlayerSkin) DressStreamer(*m_Character, PlayerSkin());
    Restart();
    StopCharacterSound();
}

void MukbangCharacter::SetSkin(const std::string& skinName) {
    DressStreamer(*m_Character, skinName);
    Restart();
}

void MukbangCharacter::Restart() {
    // When m_UsePlayerSkin is off, ResetState can come here with an empty rig. Dressing her loads
    // the data before a track is set.
    if (!m_Character->Data()) DressStreamer(*m_Character, kDefaultStreamerSkin);
    RestartIdle(*m_Character);
    // Forced, because she may already count as idle, and the pending routines and the last emote
    // must go even then.
    ToIdle(true);
}

TrackEntry& MukbangCharacter::Express(const std::string& animation) {
    return m_Character->SetAnimation(kFaceTrack, animation, true);
}

void MukbangCharacter::ToIdle(bool force) {
    if (currentState == State::Idle && !force) return;
    StopAllRoutines();
    Express("idle");
    currentState = State::Idle;
    currentEmote = Emote::None;
}

void MukbangCharacter::PlayOpenMouthAnimation() {
    if (currentState == State::OpenMouth) return;
    PlayOpenMouthAnimation_OnlyAnim();
    currentState = State::OpenMouth;
    currentEmote = Emote::Open_mouth;
}

void MukbangCharacter::PlayOpenMouthAnimation_OnlyAnim() {
    Express("before_eat");
    // A voice or a return to idle left over from the last emote would otherwise break in on the
    // open mouth.
    StopAllRoutines();
    StopCharacterSound();
}

void MukbangCharacter::PlayEatingAnimation(float timeEat, FoodAnimType foodAnimType, Emote nextEmote) {
    // In the order of FoodAnimType, whose value is the index: Drink is 3 and gives "drinking".
    constexpr const char* kAnimations[] = {"eating", "eating_noodle", "eating_noodle2", "drinking"};
    if (currentState == State::Eating) return;
    Express(kAnimations[static_cast<int>(foodAnimType)]);
    // Queues what follows the bite: with Happy, her happy face after timeEat; with None after an
    // open mouth, the idle one. PlayEmote also sets the state and the emote, so the two lines
    // below must come after it. Otherwise the next call during the same bite would start it again.
    PlayEmote(nextEmote, timeEat);
    currentState = State::Eating;
    currentEmote = Emote::Eating;
}

TrackEntry& MukbangCharacter::PlayEatingICAnimation(float timeScale) {
    TrackEntry& entry = Express("eating");
    entry.timeScale = timeScale;
    return entry;
}

void MukbangCharacter::PlayHungryAnimation() {
    if (currentState == State::Hungry) return;
    Express("hungry_2");
    m_Character->AddAnimation(kFaceTrack, "hungry", true, 2);
    currentState = State::Hungry;
    // Must come before SpeakAfter, whose delayed voice it would cancel.
    StopAllRoutines();
    SpeakAfter(Emote::Gloat, 0);
}

void MukbangCharacter::PlayEmote(Emote emoteType, float timeWait) {
    currentState = State::Emoting;
    // The same emote again keeps its face, its voice and its timer, so asking in every frame
    // doesn't restart it.
    if (emoteType == currentEmote) return;
    if (!LookOf(emoteType)) {
        if (currentEmote != Emote::None) JustPlayEmote(emoteType, 1, timeWait);
        return;
    }
    currentEmote = emoteType;
    // A timed emote falls back to State::Idle when it is over. One that lasts gives 0 and stays
    // until another call replaces it.
    if (const float seconds = StartEmote(emoteType, 1, timeWait); seconds > 0) {
        After(Seconds(seconds), [this] {
            currentEmote = Emote::None;
            currentState = State::Idle;
        });
    }
}

void MukbangCharacter::JustPlayEmote(Emote emoteType, float timeScale, float timeWait) {
    if (LookOf(emoteType)) {
        StartEmote(emoteType, timeScale, timeWait);
        return;
    }
    // Forgets the last emote, so that PlayEmote doesn't take the same one for a repeat the next
    // time.
    currentEmote = Emote::None;
    TrackEntry& idle = m_Character->AddAnimation(kFaceTrack, "idle", true, timeWait);
    idle.mixDuration = 0;
    idle.timeScale = timeScale;
}

float MukbangCharacter::StartEmote(Emote emoteType, float timeScale, float timeWait) {
    // The type must be in kEmotes, as the result isn't checked here; both callers look it up
    // first.
    const EmoteLook& look = *LookOf(emoteType);
    const bool lasts = look.idleAfter == kLasts;
    TrackEntry& entry =
        lasts ? Express(look.animation)
              : m_Character->AddAnimation(kFaceTrack, look.animation, look.idleAfter != kPlaysOnce, timeWait);
    entry.mixDuration = 0;
    entry.timeScale = timeScale;
    // Drops the voice and the timer of the last emote. It has to run before SpeakAfter, and before
    // PlayEmote starts its new timer.
    StopAllRoutines();
    SpeakAfter(emoteType, lasts ? 0 : timeWait);
    if (lasts) return 0;
    m_Character->AddAnimation(kFaceTrack, "idle", true, look.idleAfter).mixDuration = 0;
    // The wait, the clip and the loop together: Happy with a timeWait of 1 and a Length() of 2
    // gives 1 + 2 + 3 = 6.
    return timeWait + entry.Length() + look.idleAfter;
}

void MukbangCharacter::SpeakAfter(Emote emoteType, float delay) {
    After(Seconds(delay + 0.1f), [this, emoteType] { Speak(emoteType); });
}

void MukbangCharacter::Speak(Emote emoteType) {
    SoundConfig& sounds = SoundConfig::getInstance();
    switch (emoteType) {
        case Emote::Angry: return sounds.PlayCharacterSound_Angry(m_CharacterSound);
        case Emote::Cry: return sounds.PlayCharacterSound_Cry(m_CharacterSound);
        case Emote::Disgust: return sounds.PlayCharacterSound_Disgust(m_CharacterSound);
        case Emote::Freezy: return sounds.PlayCharacterSound_Cold(m_CharacterSound);
        case Emote::Gloat:
            // Gloating has two voices: a roll of 0 gives the sour one, and any other falls through
            // to the one that Excited uses.
            if (Random::Range(0, 2) == 0) return sounds.PlayCharacterSound_Sour(m_CharacterSound);
            [[fallthrough]];
        case Emote::Excited: return sounds.PlayCharacterSound_Wow(m_CharacterSound);
        case Emote::Happy:
        case Emote::Love: return sounds.PlayCharacterSound_Happy(m_CharacterSound);
        case Emote::Spicy: return sounds.PlayCharacterSound_Spicy(m_CharacterSound);
        default: return;
    }
}

void MukbangCharacter::PlaySoundEat(FoodSound foodType) {
    SoundConfig::getInstance().PlaySoundEat(foodType, m_CharacterSound);
}

void MukbangCharacter::StopCharacterSound() {
    if (m_CharacterSound) m_CharacterSound->Stop();
}

void MukbangCharacter::EquipSlot(const Picture& sprite, const std::string& slotName,
                                 const std::string& attachmentName) {
    m_Character->ReplaceAttachment(slotName, attachmentName, sprite);
}

}  // namespace scoop
