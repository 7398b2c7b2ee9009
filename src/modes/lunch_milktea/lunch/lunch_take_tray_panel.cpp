/*
 * Plays the tray scene as one routine, with the walks awaited inside it, and then moves the popup
 * on to the menu. Each showing first resets the panel, so it starts from the same positions
 * whatever the last one left behind.
 */
#include "modes/lunch_milktea/lunch/lunch_take_tray_panel.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "live/streamer/home_character_avatar.hpp"
#include "modes/lunch_milktea/lunch/lunch_tracking.hpp"
#include "modes/lunch_milktea/lunch/popup_lunch.hpp"
#include "shell/sound/sound_config.hpp"
#include "shell/widgets/relays.hpp"

namespace scoop {

void LunchTakeTrayPanel::Show() {
    SetActive(true);
    ResetPanel();
    timeStartStep = Time::Now();
    StartRoutine(WalkIn());
}

// Routines stop first, or a running WalkIn would go on moving things after the reset. The follower
// lets go of its target before the tray is put back, so it cannot pull the tray away again.
void LunchTakeTrayPanel::ResetPanel() {
    StopAllRoutines();
    m_Character->ResetState();
    tween::Kill(m_TrayFollower->GetNode());
    m_TrayFollower->SetFollow(nullptr);
    m_TrayFollower->GetNode().SetPosition(m_TrayStartPos->Position());
    StandAt(customerStartPosition->LocalPosition());
}

Routine LunchTakeTrayPanel::WalkIn() {
    co_await Seconds(1);
    m_Character->PlayAnimSurprised();
    co_await Walk({0, m_CharacterTransform->LocalPosition().y});
    co_await Seconds(0.5);
    tween::MoveY(m_TrayFollower->GetNode(), m_TrayFollowPos->Position().y, 0.5f);
    co_await Seconds(0.5);
    m_TrayFollower->SetFollow(m_TrayFollowPos);
    m_Character->PlayAnimGloating();
    co_await Seconds(0.1);
    co_await Walk(customerExitPosition->LocalPosition());
    m_ParentPopup->ToMenuPanel();
    // With the default moveDuration of 1.5 this reports about 5.1 seconds: 1 + 1.5 + 0.5 + 0.5 +
    // 0.1 + 1.5.
    LunchTracking::TrackStep(Tracking_LunchStep::TakeTray, Time::Now() - timeStartStep);
}

Routine LunchTakeTrayPanel::Walk(Vec2 target) {
    _moveSequence = gait.Start(*this, *m_CharacterTransform, target, moveDuration, moveEase);
    SoundConfig::getInstance().PlaySoundFootSteps(stepSoundVolume);
    co_await Seconds(moveDuration);
    // Ends whatever is left of the gait and lands exactly on the target, upright.
    StandAt(target);
}

void LunchTakeTrayPanel::StandAt(Vec2 position) {
    _moveSequence.Kill();
    m_CharacterTransform->SetLocalPosition(position);
    m_CharacterTransform->SetRotation(0);
}

}  // namespace scoop
