#pragma once

#include "content/items/food_sound.hpp"
#include "engine/core/component.hpp"
#include "engine/render/picture.hpp"

namespace scoop {

class AudioSource;
class Rig;
class TrackEntry;

NAMED_ENUM(CharacterEmoteType, None, Angry, Cry, Disgust, Excited, Freezy, Gloat, Happy, Love, Spicy, Open_mouth,
           Hungry, Eating);
NAMED_ENUM(FoodAnimType, Normal, Noodle1, Noodle2, Drink);

// The streamer of a live: what her face does, and her voice. Asking for the state that she is in does nothing, so a
// live may ask in every frame.
class MukbangCharacter : public Component {
public:
    enum class State { None, Idle, OpenMouth, Eating, Hungry, Emoting };

    Ref<Rig> m_Character;
    Ref<AudioSource> m_CharacterSound;
    bool m_UsePlayerSkin = true;
    State currentState = State::None;
    CharacterEmoteType currentEmote = CharacterEmoteType::None;

    void ResetState();
    void SetSkin(const std::string& skinName);

    void ToIdle(bool force = false);
    void PlayOpenMouthAnimation();
    // The emote follows after timeEat.
    void PlayEatingAnimation(float timeEat, FoodAnimType foodAnimType, CharacterEmoteType nextEmote);
    void PlayHungryAnimation();
    // Anger and crying begin at once and last. The others begin timeWait after the running animation did, and end.
    void PlayEmote(CharacterEmoteType emoteType, float timeWait);

    // These leave the state as it is.
    void JustPlayEmote(CharacterEmoteType emoteType, float timeScale, float timeWait);
    void PlayOpenMouthAnimation_OnlyAnim();
    TrackEntry& PlayEatingICAnimation(float timeScale);
    void PlayAnimExcited() { Express("excited"); }
    void PlayAnimGloat() { Express("gloat"); }
    void PlayEmoteHappy() { Express("happy"); }
    void PlayEmoteCry() { Express("cry"); }

    void PlaySoundEat(FoodSound foodType);
    void StopCharacterSound();
    // Draws the picture wherever the slot would show that attachment, until the skin changes. Errors are only logged.
    void EquipSlot(const Picture& sprite, const std::string& slotName, const std::string& attachmentName);

    void Awake() override;

private:
    TrackEntry& Express(const std::string& animation);
    void Restart();
    // Plays it with its voice, and gives the seconds until it is over: 0 for one that lasts.
    float StartEmote(CharacterEmoteType emoteType, float timeScale, float timeWait);
    void SpeakAfter(CharacterEmoteType emoteType, float delay);
    void Speak(CharacterEmoteType emoteType);
};

}  // namespace scoop
