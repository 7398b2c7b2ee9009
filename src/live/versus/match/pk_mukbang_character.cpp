/*
 * Drives one side's eating as a small state machine. TakeSpoon() moves a spoonful to the mouth,
 * Bite() plays the chewing, and NextBite() either goes back for more or reports the finished cup
 * and has the next one slide in. Update() times the first two phases, while a coroutine times the
 * change of cups. All of it runs at Pace(), which joins the base speed, the buff and the tap
 * boost; NormalizeSpeed() passes a change on to animations already under way.
 */
#include "live/versus/match/pk_mukbang_character.hpp"

#include "content/config/my_firebase.hpp"
#include "content/game_resource_manager.hpp"
#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/render/particles.hpp"
#include "engine/rig/rig.hpp"
#include "icecream/cup/ice_cream_controller.hpp"
#include "icecream/made/holders.hpp"
#include "live/chat/live_chat.hpp"
#include "live/streamer/mukbang_character.hpp"
#include "live/versus/pk_buffs.hpp"

namespace scoop {

// NormalizeSpeed() overwrites the rate, so the original is kept here; scaling the current rate
// each time would let the factors pile up.
void PKMukbangCharacter::Awake() { baseParticle = m_ParticleEmoji->settings.rate; }

// StopPKing() may cut off IViewBuff() before it ends the buff, so SetBuff(false) clears the
// multiplier and the speed here. It comes after the speed fields because it ends in
// NormalizeSpeed(), which reads them.
void PKMukbangCharacter::ResetState() {
    StopPKing();
    currentTime = 0;
    isSpeedingUp = false;
    m_NormalSpeed = 1;
    SetBuff(false);
    m_LiveChat->Clear();
    m_Character->ResetState();
    EmptyHolder(*m_IceCreamContainer);
    m_IceCreamController = nullptr;
}

// Builds both cups from the same model, each under a node of its own, and shows just the first. A
// model that yields no cup leaves a null entry. ResetState() should have emptied the container
// before.
void PKMukbangCharacter::SetIceCream() {
    for (Ref<IceCreamController>& cup : m_IceCreamControllerPool) {
        cup =
            IceCreamController::GetIceCreamControllerFromModel(m_IceCreamModel, &m_IceCreamContainer->AddChild("Cup"));
        if (!cup) continue;
        cup->SetState(1);
        cup->SetActive(false);
    }
    currentIceCreamIndex = 0;
    m_IceCreamController = m_IceCreamControllerPool[0];
    if (m_IceCreamController) m_IceCreamController->SetActive(true);
}

void PKMukbangCharacter::StartPKing() {
    m_IsPKing = true;
    m_LiveChat->OpenLive();
    // A recipe without a known cup leaves her nothing to eat; the match goes on.
    if (m_IceCreamController) TakeSpoon();
}

void PKMukbangCharacter::StopPKing() {
    StopEating();
    m_IsPKing = false;
    StopAllRoutines();
    m_SpoonSequence.Kill();
    m_Spoon->SetActive(false);
    m_BuffEffect->SetActive(false);
}

// Time is scaled before it is added up, so a change of pace in the middle of a phase keeps the
// progress made. At a pace of 1.5, a spooning time of 1 takes about 0.67 seconds. In the None
// state nothing advances.
void PKMukbangCharacter::Update() {
    if (!m_IsPKing || m_CharacterState == PKCharacterState::None) return;
    if (isSpeedingUp && Time::Now() - timeLastPressButton >= speedUpTime) {
        isSpeedingUp = false;
        NormalizeSpeed();
    }
    currentTime += Time::Delta() * Pace();
    const bool spooning = m_CharacterState == PKCharacterState::Spooning;
    if (currentTime < (spooning ? m_SpooningTime : m_EatingTime)) return;
    currentTime = 0;
    if (spooning)
        Bite();
    else
        NextBite();
}

// The pictures are chosen from the cup's current state, so they must be read before SetState()
// moves it on. A missing cream or sauce gives an empty picture.
void PKMukbangCharacter::TakeSpoon() {
    m_CharacterState = PKCharacterState::Spooning;
    IceCreamController& cup = *m_IceCreamController;
    const auto& content = GameResourceManager::getInstance();
    const ICCreamSO* cream = content.GetCream(cup.GetBiteFromState(cup.current_state));
    const ICSiroSO* siro = content.GetSiro(cup.SiroIndex());
    m_IceCreamBite->picture = cream ? cream->iceCreamBite : Picture();
    m_SiroBite->picture = siro ? siro->siroBite : Picture();
    cup.SetState(cup.current_state + 1);

    m_Character->PlayOpenMouthAnimation_OnlyAnim();
    m_Spoon->SetActive(true);
    m_Spoon->SetPosition(cup.m_IceCreamPlacement->Position());
    m_SpoonSequence.Kill();
    // The tween only shows the movement; Update() decides when the bite comes. Both use the same
    // duration and pace, so the spoon arrives about when the timer runs out.
    m_SpoonSequence = tween::LocalMove(m_Spoon, m_EatRect->LocalPosition(), m_SpooningTime).SetSpeed(Pace());
}

void PKMukbangCharacter::Bite() {
    m_Spoon->SetActive(false);
    m_CharacterState = PKCharacterState::Eating;
    // The track is kept so that NormalizeSpeed() can change its speed while she chews.
    m_EatingTrack = m_Character->PlayEatingICAnimation(Pace());
    m_Character->PlaySoundEat(FoodSound::Cream);
}

void PKMukbangCharacter::NextBite() {
    if (!m_IceCreamController->Is_Eaten()) return TakeSpoon();
    m_Character->JustPlayEmote(CharacterEmoteType::Love, m_NormalSpeed, 3);
    // Without this, Update() would go on timing bites while the cups change places.
    StopEating();
    m_OnEatenIceCream(m_Faction);
    StartRoutine(WaitTillNewIceCream());
}

// Takes three beats, 1.5 seconds at a pace of 1. The beat is worked out once, so a later change of
// pace does not alter this swap. The index goes 0, 1, 0, and each cup is set back to state 1 as it
// returns, since it may have been eaten before.
Routine PKMukbangCharacter::WaitTillNewIceCream() {
    const float beat = 0.5f / Pace();
    const Ref<Node> eaten = m_IceCreamController->GetNode();
    currentIceCreamIndex = (currentIceCreamIndex + 1) % m_IceCreamControllerPool.size();
    m_IceCreamController = m_IceCreamControllerPool[currentIceCreamIndex];
    co_await Seconds(beat);

    const Ref<Node> fresh = m_IceCreamController->GetNode();
    fresh->SetActive(true);
    m_IceCreamController->SetState(1);
    fresh->SetPosition(m_EnterPos->Position());
    tween::LocalMove(fresh, Vec2(0), beat);
    tween::MoveX(eaten, m_ExitPos->Position().x, beat);
    co_await Seconds(beat);

    eaten->SetActive(false);
    co_await Seconds(beat);
    TakeSpoon();
}

void PKMukbangCharacter::OnClickBtn() {
    if (!m_IsPKing) return;
    m_OnClickBtn(m_Faction);
    SpeedUp();
}

void PKMukbangCharacter::UseViewBuff() {
    if (m_IsPKing) StartRoutine(IViewBuff());
}

Routine PKMukbangCharacter::IViewBuff() {
    SetBuff(true);
    co_await Seconds(kPKBuffSeconds);
    SetBuff(false);
}

// With a configured value of 1 the multiplier doubles the views from each tick. The speed part is
// fixed at 1, which doubles the pace.
void PKMukbangCharacter::SetBuff(bool active) {
    viewMultiplier = active ? MyFirebase::GetRemoteConfigFloat("pk_view_buff", 1) : 0;
    m_BuffEffect->SetActive(active);
    SetBuffSpeed(active ? 1 : 0);
}

void PKMukbangCharacter::SetSpeed(float normalSpeed) {
    m_NormalSpeed = normalSpeed;
    NormalizeSpeed();
}

void PKMukbangCharacter::SetBuffSpeed(float buffSpeed) {
    m_BuffSpeed = buffSpeed;
    NormalizeSpeed();
}

void PKMukbangCharacter::SpeedUp() {
    isSpeedingUp = true;
    timeLastPressButton = Time::Now();
    NormalizeSpeed();
}

// With a normal speed of 1, a buff and a fresh tap, this gives 1 * 2 * 1.5 = 3.
float PKMukbangCharacter::Pace() const {
    return m_NormalSpeed * (1 + m_BuffSpeed) * (isSpeedingUp ? m_SpeedUpTimeScale : 1);
}

// Has to run after a change to the normal speed, the buff speed or isSpeedingUp. Emojis and chat
// have tap factors of their own: a base rate of 4 with a buff and a tap becomes 2 * 4 * 3 = 24.
void PKMukbangCharacter::NormalizeSpeed() {
    const float steady = m_NormalSpeed * (1 + m_BuffSpeed);
    m_ParticleEmoji->settings.rate = steady * baseParticle * (isSpeedingUp ? m_SpeedUpEmojiTimeScale : 1);
    m_LiveChat->SetTimeScale(steady * (isSpeedingUp ? m_SpeedUpLiveChatTimeScale : 1));
    if (m_CharacterState == PKCharacterState::Eating && m_EatingTrack) m_EatingTrack->timeScale = Pace();
    m_SpoonSequence.SetSpeed(Pace());
}

}  // namespace scoop
