/*
 * Turns the finger's movements and the place of the food into bites, moods and hunger. Area events
 * tell that the finger is near, Follow tells that the food touches the rectangle, and Tick wants
 * both for m_WaitToEat seconds before it reports a bite. The live then gets a mood from
 * ReactToIceCream or ReactToFood and hands it to Chew, in that order, because the first compares
 * against the bite time that Chew overwrites.
 */
#include "live/session/mouth.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "live/session/pointer_event_manager.hpp"

namespace scoop {
namespace {

using Emote = CharacterEmoteType;

constexpr Mouth::Reaction kFedAtLast{Emote::Happy, 3};

}  // namespace

void Mouth::Awake() {
    pointerEventManager->m_OnEnterArea.Set(this, &Mouth::OnNearMouth);
    pointerEventManager->m_OnExitArea.Set(this, &Mouth::OnFarMouth);
}

void Mouth::ResetData() {
    // Stops a chewing routine first, as it would otherwise change m_CanEat and m_CanGetHungry
    // after the reset. Stopping it midway leaves m_CanEat false, hence the assignment below.
    StopAllRoutines();
    ResetState();
    ResetEatState();
    ShowArea(false);
    m_CanEat = true;
    currentHungryTime = 0;
    lastFood = nullptr;
    timeEatSameFood = 0;
    firstBite = false;
    m_Character->ResetState();
    m_Character->PlayAnimExcited();
}

void Mouth::ResetState() {
    nearEatButNotEatCount = 0;
    m_CanGetHungry = m_IsHungry = canDoNearEatEmote = isDoingNearEatEmote = false;
}

void Mouth::ResetEatState() {
    m_CanOpenMouth = m_IsWaitingToEat = false;
    currentWaitToEatTime = 0;
}

void Mouth::ShowArea(bool shown) {
    pointerEventManager->SetActive(shown);
    m_EatRect->SetActive(shown);
}

void Mouth::Follow(const Node& biteRect) {
    m_IsWaitingToEat = m_EatRect->WorldRect().Overlaps(biteRect.WorldRect());
    // The wait must be unbroken: 0.15 seconds on the rectangle count for nothing once the food
    // slips off.
    if (!m_IsWaitingToEat) currentWaitToEatTime = 0;
}

bool Mouth::Tick(bool haveFood) {
    if (!m_CanEat) return false;
    if (m_IsWaitingToEat && haveFood && m_CanOpenMouth) {
        currentWaitToEatTime += Time::Delta();
        // The tolerance keeps rounding from costing a frame when the steps add up to just under
        // the wait, such as twelve of 1/60 for 0.2. Chew sets the timer back to zero.
        return currentWaitToEatTime >= m_WaitToEat - Time::kTolerance;
    }
    // Hunger grows only with the finger away, after the pause that follows a bite, and not during
    // the emote for a missed one.
    if (m_CanOpenMouth || !m_CanGetHungry || isDoingNearEatEmote) return false;
    currentHungryTime += Time::Delta();
    if (currentHungryTime >= m_HungryTime) {
        m_IsHungry = true;
        m_Character->PlayHungryAnimation();
    }
    return false;
}

void Mouth::OnNearMouth() {
    currentHungryTime = 0;
    // Noted even while she chews or takes no notice, so that OnEatingCD can open her mouth when
    // the chewing ends.
    m_CanOpenMouth = true;
    if (!m_Notices || m_Notices()) OpenIfAble();
}

void Mouth::OpenIfAble() {
    if (!m_CanEat || !m_CanOpenMouth) return;
    canDoNearEatEmote = true;
    m_Character->PlayOpenMouthAnimation();
}

void Mouth::OnFarMouth() {
    m_CanOpenMouth = false;
    if (!m_CanEat || (m_Notices && !m_Notices())) return;
    if (canDoNearEatEmote)
        MissBite();
    else if (!isDoingNearEatEmote)
        m_Character->ToIdle();
}

void Mouth::OnRelease() {
    if (!m_CanEat) return;
    // The finger is still in the area; had it left, OnFarMouth would have dealt with the miss.
    if (m_CanOpenMouth && canDoNearEatEmote) return MissBite();
    if (isDoingNearEatEmote || m_CanGetHungry) return;
    if (m_CanOpenMouth || m_Character->currentEmote == Emote::None) m_Character->ToIdle();
}

void Mouth::MissBite() {
    // The first two misses make her cry, and from the third on she is angry, until ResetState
    // clears the count.
    m_Character->PlayEmote(++nearEatButNotEatCount >= 3 ? Emote::Angry : Emote::Cry, 0);
    isDoingNearEatEmote = true;
}

Mouth::Reaction Mouth::ReactToIceCream(const Object& food, bool finished) {
    // Has to be worked out before lastFood is replaced. With a wait of 0.2, a bite at 10 seconds
    // sets eatenTime to 10.2, so another ice cream is hasty at 13 but not at 13.5. firstBite keeps
    // the stale time of an earlier live out of this.
    const bool hasty = lastFood.Get() == &food || (firstBite && Time::Now() - eatenTime <= 3);
    lastFood = food;
    if (std::exchange(m_IsHungry, false)) return kFedAtLast;
    return {hasty && !finished ? Emote::Freezy : Emote::Love};
}

Mouth::Reaction Mouth::ReactToFood(const Object& food, bool finished, FoodTaste taste) {
    // The first bite of a food gives 0 and the second 1, so disgust begins at the third in a row.
    // Hunger and a finished food take precedence over it, and taste comes last.
    timeEatSameFood = lastFood.Get() == &food ? timeEatSameFood + 1 : 0;
    lastFood = food;
    if (std::exchange(m_IsHungry, false)) return kFedAtLast;
    if (finished) return {Emote::Gloat};
    if (timeEatSameFood > 1) return {Emote::Disgust, 1.3333f};
    return {taste == FoodTaste::Spicy ? Emote::Spicy : Emote::Love};
}

float Mouth::Chew(FoodSound sound, FoodAnimType animType, Reaction reaction) {
    const bool noodles = animType == FoodAnimType::Noodle1 || animType == FoodAnimType::Noodle2;
    return Chew(sound, animType, reaction, noodles ? TIME_EAT_NOODLE : m_TimeEating);
}

float Mouth::Chew(FoodSound sound, FoodAnimType animType, Reaction reaction, float seconds) {
    currentWaitToEatTime = 0;
    firstBite = true;
    eatenTime = Time::Now() + m_WaitToEat;
    m_Character->StopCharacterSound();
    m_Character->PlaySoundEat(sound);
    m_Character->PlayEatingAnimation(seconds, animType, reaction.emote);
    StartRoutine(OnEatingCD(seconds, reaction.timeToGetHungry));
    m_OnBite();
    return seconds;
}

Routine Mouth::OnEatingCD(float timeEating, float timeToGetHungry) {
    m_CanEat = false;
    co_await Seconds(timeEating);
    m_CanEat = true;
    // Needs m_CanEat to be true again. With the finger still in the area, her mouth opens for the
    // next bite.
    OpenIfAble();
    if (timeToGetHungry > 0) co_await Seconds(timeToGetHungry);
    // With the default times, hunger can show about 9 seconds after a first bite: 2 of chewing, 2
    // of pause and 5 in Tick.
    m_CanGetHungry = true;
}

}  // namespace scoop
