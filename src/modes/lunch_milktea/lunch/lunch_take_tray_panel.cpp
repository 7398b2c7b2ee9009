#include "modes/lunch_milktea/lunch/lunch_take_tray_panel.hpp"

#include <numbers>

#include "engine/core/node.hpp"
#include "engine/core/random.hpp"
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
    LunchTracking::TrackStep(Tracking_LunchStep::TakeTray, Time::Now() - timeStartStep);
}

Routine LunchTakeTrayPanel::Walk(Vec2 target) {
    const Vec2 start = m_CharacterTransform->LocalPosition();
    const float evenStep = moveDuration / stepCount;
    _moveSequence = tween::Sequence(this);
    for (int step = 0; step < stepCount; ++step) {
        const float seconds = (1 + Random::Range(-speedVariation, speedVariation)) * evenStep;
        const Vec2 stop = Lerp(start, target, (step + 1.0f) / stepCount);
        _moveSequence.Append(tween::LocalMove(m_CharacterTransform, stop, seconds).SetEase(moveEase));
        if (step + 1 < stepCount) JoinBounce(start.y, step % 2 == 0 ? rotationAmount : -rotationAmount, seconds);
    }
    _moveSequence.Join(tween::Rotate(m_CharacterTransform, 0, evenStep / 2));
    SoundConfig::getInstance().PlaySoundFootSteps(stepSoundVolume);
    co_await Seconds(moveDuration);
    StandAt(target);
}

void LunchTakeTrayPanel::JoinBounce(float groundY, float tilt, float seconds) {
    const auto lift = [this, groundY](float halfTurns) {
        const float y = groundY + std::sin(halfTurns * std::numbers::pi_v<float>) * bounceHeight;
        m_CharacterTransform->SetLocalPosition({m_CharacterTransform->LocalPosition().x, y});
    };
    const auto dip = [lift](float progress) {
        if (progress > 0.5f) lift(progress + 0.5f);
    };
    _moveSequence.Join(tween::Value(this, 0, 1, seconds / 2, lift))
        .Join(tween::Value(this, 0, 1, seconds, dip))
        .Join(tween::Rotate(m_CharacterTransform, tilt, seconds / 2).SetLoops(2, LoopType::Yoyo));
}

void LunchTakeTrayPanel::StandAt(Vec2 position) {
    _moveSequence.Kill();
    m_CharacterTransform->SetLocalPosition(position);
    m_CharacterTransform->SetRotation(0);
}

}  // namespace scoop
