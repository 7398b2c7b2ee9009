/*
 * Runs the stove from the choice of a flavour to the end of the stirring. EnterChooseState readies
 * the pot, ChooseIngredient pours the syrup, and EnterCookingState lets one tap through. That tap
 * lights the fire and starts the stirring controller, whose event puts the fire out and leads to
 * m_OnDoneCooking.
 */
#include "icecream/cone/cooking_state_controller.hpp"

#include "engine/rig/rig.hpp"
#include "foundation/in_game_manager.hpp"
#include "icecream/cone/stirring_state_controller.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

// The fire loops on a track of its own, so it can be cleared without touching the switch's
// animation.
constexpr int kFireTrack = 1;

}  // namespace

void CookingStateController::Awake() {
    m_StirringStateController->m_OnDoneStirring.Set(this, &CookingStateController::OnDoneStirring);
}

void CookingStateController::ResetState() {
    // Stopped first, or a stove that was being lit would start its fire and the stirring after the
    // reset.
    StopAllRoutines();
    StopKitchenFireSound();
    m_StirringStateController->SetActive(false);
    for (const Ref<Rig>& rig : {m_PotAnim, m_StoveAnim, m_BottleAnim}) rig->ClearTracks();
    AllowCooking(false);
}

void CookingStateController::EnterChooseState() {
    m_PotAnim->SetActive(true);
    m_PotAnim->ClearTracks();
    m_PotAnim->SetAnimation(0, "1_pot", true);
    m_StoveAnim->SetActive(true);
    m_BottleAnim->SetActive(false);
}

Routine CookingStateController::ChooseIngredient(const ICConeCreamSO* cream) {
    // Without a cream this ends at once, and the caller goes on without a wait.
    if (!cream) co_return;
    m_BottleAnim->SetActive(true);
    m_BottleAnim->ClearTracks();
    m_BottleAnim->SetSkin(cream->anim_namecode);
    for (const char* animation : {"start", "pour_syrup", "end"}) m_BottleAnim->AddAnimation(0, animation, false);
    // The bottle has half a second before the pot fills; with the 2 seconds below, it is put away
    // after 2.5.
    co_await Seconds(0.5);

    SoundConfig::getInstance().PlaySoundPourSiro();
    m_PotAnim->SetSkin(CreamSkin(*cream));
    m_PotAnim->SetAnimation(1, "1_pour", false);
    co_await Seconds(2);
    m_BottleAnim->SetActive(false);
}

void CookingStateController::AllowCooking(bool allow) {
    canClickCookBtn = allow;
    m_TutPressCook->SetActive(allow);
}

void CookingStateController::OnClickCookBtn() {
    if (!canClickCookBtn) return;
    // Closed before the routine starts, so a second tap cannot light the stove again.
    AllowCooking(false);
    StartRoutine(LightStove());
}

Routine CookingStateController::LightStove() {
    InGameManager::VibrateDevice_Pop();
    m_StoveAnim->ClearTracks();
    m_StoveAnim->SetAnimation(0, "on", false);
    SoundConfig::getInstance().PlaySoundKitchenOnOff();
    co_await Seconds(0.333);

    m_StoveAnim->SetAnimation(kFireTrack, "fire", true);
    SoundConfig::getInstance().PlaySoundKitchenFire(m_KitchenFireSound);
    // With the 0.333 above, the stirring starts one second after the tap.
    co_await Seconds(0.667);
    m_StirringStateController->StartStirring();
}

void CookingStateController::OnDoneStirring() {
    m_StirringStateController->SetActive(false);
    m_StoveAnim->ClearTrack(kFireTrack);
    m_StoveAnim->SetAnimation(0, "off", false);
    StopKitchenFireSound();
    SoundConfig::getInstance().PlaySoundKitchenOnOff();
    // Leaves the switch a second to turn before listeners hear of the end and may hide the stove.
    After(Seconds(1), [this] { m_OnDoneCooking(); });
}

void CookingStateController::StopKitchenFireSound() {
    if (m_KitchenFireSound) m_KitchenFireSound->Stop();
}

}  // namespace scoop
