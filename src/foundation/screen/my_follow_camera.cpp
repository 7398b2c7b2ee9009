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

float MyFollowCamera::FollowAxis::Step(float target, float camera, float smoothTime) {
    if (locked && reFollowing) target = lockPosition;
    const float goal = target + Offset();
    const bool outside = std::abs(goal - camera) >= viewSize * slack * 0.5f;
    const bool stays = done && (locked || !(reFollowing || outside));

    float next = smoothTime > 0 ? SmoothDamp(camera, goal, velocity, smoothTime, Time::Delta()) : goal;
    if (limited) next = std::min(std::max(next, min), max);

    if (reFollowing && !done && std::abs(target - camera) <= kArrivalDistance) {
        reFollowing = false;
        done = true;
    } else if (outside) {
        reFollowing = true;
    }
    return stays ? camera : next;
}

void MyFollowCamera::Start() {
    m_OriginPos = GetNode().Position();
    GetNode().SetParent(nullptr, true);
    m_X.reFollowing = m_Y.reFollowing = true;
}

void MyFollowCamera::StartFollow(Ref<Node> target, bool useTargetOffset) {
    m_X.done = m_Y.done = false;
    m_EnableFollow = true;
    if (std::exchange(m_Target, target) != target && useTargetOffset) InitTargetInfo();
}

void MyFollowCamera::SetOffsetZ(float, float width, float height) {
    m_X.viewSize = width;
    m_Y.viewSize = height;
}

void MyFollowCamera::SetTargetRatio(float ratioW, float ratioH) {
    m_X.ratio = ratioW;
    m_Y.ratio = ratioH;
}

void MyFollowCamera::UpdateMinPos() { m_X.min = GetTargetPosition().x + m_X.Offset() - kWayBack; }

void MyFollowCamera::ForceUpdateOffset() { GetNode().SetPosition(GetTargetPosition() + GetCamOffset()); }

void MyFollowCamera::UpdateOffset(bool smooth) {
    if (!m_EnableFollow || !m_Target) return;
    const float smoothTime = !smooth ? 0 : m_X.reFollowing || m_Y.reFollowing ? kCatchUpSeconds : m_Damping;
    const Vec2 target = m_Target->Position();
    const Vec2 camera = GetNode().Position();
    GetNode().SetPosition({m_X.Step(target.x, camera.x, smoothTime), m_Y.Step(target.y, camera.y, smoothTime)});
    m_LastTargetPosition = target;
}

void MyFollowCamera::InitTargetInfo() {
    if (m_EnableFollow && m_Target) m_LastTargetPosition = m_Target->Position();
}

Vec2 MyFollowCamera::GetTargetPosition() const { return (m_Target ? *m_Target : GetNode()).Position(); }

}  // namespace scoop
