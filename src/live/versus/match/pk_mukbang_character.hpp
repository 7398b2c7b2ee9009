#pragma once

#include <array>

#include "content/session/ice_cream_creation_model.hpp"
#include "data/game_enums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/tween/tween.hpp"

namespace scoop {

class IceCreamController;
class LiveChat;
class MukbangCharacter;
class Particles;
class TrackEntry;

NAMED_ENUM(PKCharacterState, None, Spooning, Eating);

// One side of a versus match. She eats cup after cup of one recipe by herself; a tap speeds her up for a moment, and a
// buff doubles her pace and raises her views for a few seconds.
class PKMukbangCharacter : public Component {
public:
    GameEnums::PlayTeam m_Faction = GameEnums::PlayTeam::TeamA;
    Ref<MukbangCharacter> m_Character;
    Ref<LiveChat> m_LiveChat;
    Ref<Particles> m_ParticleEmoji;
    // The spoon and the mouth share a parent.
    Ref<Node> m_Spoon, m_EatRect;
    Ref<Image> m_IceCreamBite, m_SiroBite;
    Ref<Node> m_IceCreamContainer, m_EnterPos, m_ExitPos;
    // Shown while a buff lasts.
    Ref<Node> m_BuffEffect;
    IceCreamCreationModel m_IceCreamModel;
    Event<GameEnums::PlayTeam> m_OnClickBtn, m_OnEatenIceCream;

    float m_SpooningTime = 1;
    float m_EatingTime = 2;
    float speedUpTime = 0.5f;
    float m_SpeedUpTimeScale = 1.5f;
    float m_SpeedUpEmojiTimeScale = 3;
    float m_SpeedUpLiveChatTimeScale = 3;

    PKCharacterState State() const { return m_CharacterState; }
    // The share by which her views grow faster.
    float ViewMultiplier() const { return viewMultiplier; }

    void ResetState();
    // Puts m_IceCreamModel on the table.
    void SetIceCream();
    void StartPKing();
    void StopPKing();
    // These two do nothing outside a match.
    void OnClickBtn();
    void UseViewBuff();

    void SetSpeed(float normalSpeed);
    void SetBuffSpeed(float buffSpeed);
    void SpeedUp();
    void StopEating() { m_CharacterState = PKCharacterState::None; }

    void Awake() override;
    void Update() override;

private:
    // With the buff and a tap's speed-up.
    float Pace() const;
    // Hands the pace to everything that moves.
    void NormalizeSpeed();
    void TakeSpoon();
    void Bite();
    void NextBite();
    Routine WaitTillNewIceCream();
    Routine IViewBuff();
    void SetBuff(bool active);

    bool m_IsPKing = false;
    PKCharacterState m_CharacterState = PKCharacterState::None;
    // One slides in as the other leaves.
    std::array<Ref<IceCreamController>, 2> m_IceCreamControllerPool;
    Ref<IceCreamController> m_IceCreamController;
    std::size_t currentIceCreamIndex = 0;
    Ref<TrackEntry> m_EatingTrack;
    Tween m_SpoonSequence;
    float currentTime = 0;
    float timeLastPressButton = 0;
    bool isSpeedingUp = false;
    float m_NormalSpeed = 1;
    float m_BuffSpeed = 0;
    float viewMultiplier = 0;
    float baseParticle = 4;
};

}  // namespace scoop
