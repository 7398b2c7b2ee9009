/*
 * Plays a pet's idle on track 0 and its occasional extra action on track 1. Update counts the time
 * to the next action, and a tap cuts through everything with an emote of its own.
 */
#include "live/figures/pet_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/sound/sound_manager.hpp"

namespace scoop {

void PetController::StopEverything() {
    StopAllRoutines();
    // The routines that would lower these flags have just been stopped, so they are lowered here.
    isEmoting = isAltIdling = false;
    currentWaitForActionTime = 0;
    m_Pet->ClearTracks();
}

void PetController::ToIdle() {
    StopEverything();
    m_Pet->SetAnimation(0, "idle", true);
}

void PetController::Update() {
    // The clock stands still during an action: with a wait of 5 seconds and an action of 2, one
    // starts about every 7 seconds.
    if (m_AltIdleData.empty() || !canPlayAnimAction || isEmoting || isAltIdling) return;
    currentWaitForActionTime += Time::Delta();
    if (currentWaitForActionTime < waitForActionTime) return;
    currentWaitForActionTime = 0;
    PlayAnimAction();
}

void PetController::PlayAnimAction() {
    if (m_AltIdleData.empty()) return;
    const PetIdleActionData& action = Random::Pick(m_AltIdleData);
    if (action.animName.empty()) return;
    isAltIdling = true;
    m_Pet->ClearTrack(1);
    m_Pet->SetAnimation(1, action.animName, true);
    StartRoutine(WaitTillEndAction(action.animTime));
}

Routine PetController::WaitTillEndAction(float timeWait) {
    co_await Seconds(timeWait);
    isAltIdling = false;
    m_Pet->ClearTrack(1);
}

void PetController::OnPointerClick(const PointerEvent&) {
    if (isEmoting) return;
    // Must come before the flag is raised, since it clears it.
    StopEverything();
    isEmoting = true;
    SoundManager::getInstance().PlaySound(m_Sound);
    m_Pet->SetAnimation(0, "action", true);
    m_Pet->AddAnimation(0, "idle", true, emotingTime);
    StartRoutine(WaitTillEndEmote());
}

Routine PetController::WaitTillEndEmote() {
    co_await Seconds(emotingTime);
    isEmoting = false;
}

}  // namespace scoop
