/*
 * Keeps the home streamer in the saved skin and lets a tap make her cheer. While enabled she
 * listens for skin changes; ResetState dresses her, allows taps and returns her to idle. Faces go
 * on track 1, and isEmoting blocks taps until the timed routine or a return to idle clears it.
 */
#include "live/streamer/home_character_avatar.hpp"

#include "engine/rig/rig.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/notifications/notification_key.hpp"
#include "live/streamer/streamer_rig.hpp"
#include "shell/items/item_rigs.hpp"

namespace scoop {

void HomeCharacterAvatar::OnEnable() {
    NotificationCenter::DefaultCenter().AddObserver(NotificationKey::OnChangeSkin, this,
                                                    &HomeCharacterAvatar::OnChangeSkin);
}

void HomeCharacterAvatar::OnDisable() {
    NotificationCenter::DefaultCenter().RemoveObserver(NotificationKey::OnChangeSkin, this);
}

void HomeCharacterAvatar::LoadSkeletonAssetData() {
    if (!m_Character->Data()) m_Character->SetData(LoadStreamerRig());
}

void HomeCharacterAvatar::OnChangeSkin() { SetSkin(PlayerSkin()); }

void HomeCharacterAvatar::SetSkin(const std::string& skinName) { DressStreamer(*m_Character, skinName); }

void HomeCharacterAvatar::ResetState() {
    m_CanInteract = true;
    OnChangeSkin();
    ToIdle();
}

void HomeCharacterAvatar::ToIdle() {
    // Stops the wait of an earlier cheer, which would otherwise clear isEmoting in the middle of a
    // later one.
    StopAllRoutines();
    isEmoting = false;
    LoadSkeletonAssetData();
    RestartIdle(*m_Character);
}

void HomeCharacterAvatar::PlayAnimSurprised() {
    isEmoting = true;
    Express("surprised");
}

void HomeCharacterAvatar::Express(const std::string& animation) { m_Character->SetAnimation(1, animation, true); }

void HomeCharacterAvatar::OnPointerClick(const PointerEvent&) {
    if (!m_CanInteract || isEmoting) return;
    isEmoting = true;
    Express("excited");
    // Queued with the same emotingTime that WaitTillEndEmote waits, so that taps count again about
    // when the idle face returns.
    m_Character->AddAnimation(1, "idle", true, emotingTime).mixDuration = 0;
    StartRoutine(WaitTillEndEmote());
}

Routine HomeCharacterAvatar::WaitTillEndEmote() {
    co_await Seconds(emotingTime);
    isEmoting = false;
}

}  // namespace scoop
