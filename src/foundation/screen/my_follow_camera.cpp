/*
 * Moves the camera one axis at a time in each fixed update, with the same rules for x and y. X()
 * and Y() bundle an axis's settings with references to its state, and Step computes the next
 * coordinate and updates that state. StartFollow clears the done flags, so both axes have to
 * arrive again.
 */
#include "foundation/screen/my_follow_camera.hpp"

#include <cmath>

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"

namespace scoop {

namespace {

constexpr float kCatchUpSeconds = 0.3f;
constexpr float kArrivalDistance = 0.1f;
constexpr float kWayBack = 15;

}  // namespace

float MyFollowCamera::Axis::Step(float target, float camera, float smoothTime) const {
    if (locked && reFollowing) target = lockPosition;
    // The offset puts the target at its share of the view: with a view of 10 and a ratio of 0.3
    // the camera aims 2 units beyond it.
    const float goal = target + Offset();
    const bool outside = std::abs(goal - camera) >= viewSize * slack * 0.5f;
    // Decided before the flags change below. With a view of 10 and a slack of 0.5, an axis that is
    // done rests while the goal is less than 2.5 units away.
    const bool stays = done && (locked || !(reFollowing || outside));

    float next = smoothTime > 0 ? SmoothDamp(camera, goal, velocity, smoothTime, Time::Delta()) : goal;
    // If min exceeds max, max wins; std::clamp would be undefined there.
    if (limited) next = std::min(std::max(next, min), max);

    if (reFollowing && !done && std::abs(target - camera) <= kArrivalDistance) {
        reFollowing = false;
        done = true;
    } else if (outside) {
        reFollowing = true;
    }
    return stays ? camera : next;
}

MyFollowCamera::Axis MyFollowCamera::X() {
    // The order must match the fields of Axis. The last three bind by reference, which is how the
    // const Step changes the component.
    return {m_CamW,     m_RatioW,   m_DeltaX,    m_LockX,       m_LockXPos,         m_EnableLimitX,
            m_MinPos.x, m_MaxPos.x, m_ReFollowX, m_FollowXDone, m_CurrentVelocity.x};
}

MyFollowCamera::Axis MyFollowCamera::Y() {
    return {m_CamH,     m_RatioH,   m_DeltaY,    m_LockY,       m_LockYPos,         m_EnableLimitY,
            m_MinPos.y, m_MaxPos.y, m_ReFollowY, m_FollowYDone, m_CurrentVelocity.y};
}

void MyFollowCamera::Start() {
    m_OriginPos = GetNode().Position();
    GetNode().SetParent(nullptr, true);
    m_ReFollowX = m_ReFollowY = true;
}

void MyFollowCamera::StartFollow(Ref<Node> target, bool useTargetOffset) {
    m_FollowXDone = m_FollowYDone = false;
    m_EnableFollow = true;
    // Follows m_EnableFollow being set, because InitTargetInfo does nothing without it. Starting
    // again with the same target skips it.
    if (std::exchange(m_Target, target) != target && useTargetOffset) InitTargetInfo();
}

void MyFollowCamera::SetOffsetZ(float, float w, float h) {
    m_CamW = w;
    m_CamH = h;
}

void MyFollowCamera::SetTargetRatio(float ratioW, float ratioH) {
    m_RatioW = ratioW;
    m_RatioH = ratioH;
}

void MyFollowCamera::UpdateMinPos() { m_MinPos.x = GetTargetPosition().x + X().Offset() - kWayBack; }

Vec2 MyFollowCamera::GetCamOffset() const {
    return {m_CamW * 0.5f - m_CamW * m_RatioW, m_CamH * 0.5f - m_CamH * m_RatioH};
}

void MyFollowCamera::ForceUpdateOffset() { GetNode().SetPosition(GetTargetPosition() + GetCamOffset()); }

void MyFollowCamera::UpdateOffset(bool smooth) {
    if (!m_EnableFollow || !m_Target) return;
    // Read before either Step changes the flags, so both axes share one time, and one axis
    // catching up speeds up the other too.
    const float smoothTime = !smooth ? 0 : m_ReFollowX || m_ReFollowY ? kCatchUpSeconds : m_Damping;
    const Vec2 target = m_Target->Position();
    const Vec2 camera = GetNode().Position();
    const float x = X().Step(target.x, camera.x, smoothTime);
    GetNode().SetPosition({x, Y().Step(target.y, camera.y, smoothTime)});
    m_LastTargetPosition = target;
}

void MyFollowCamera::InitTargetInfo() {
    if (m_EnableFollow && m_Target) m_LastTargetPosition = m_Target->Position();
}

Vec2 MyFollowCamera::GetTargetPosition() const { return (m_Target ? *m_Target : GetNode()).Position(); }

}  // namespace scoop
