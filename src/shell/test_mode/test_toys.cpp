/*
 * Offers a time scale setter and a body that is aimed and shot with keys. BouncingBullet sets the
 * velocity, and DriftingBody moves its node by it in each fixed step.
 */
#include "shell/test_mode/test_toys.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/input/letter_keys.hpp"

namespace scoop {

void TestTimeScale::Awake() { m_TimeScale = Time::Scale(); }

void TestTimeScale::SetupTimeScale() const { Time::SetScale(m_TimeScale); }

void DriftingBody::FixedUpdate() { GetNode().SetPosition(GetNode().Position() + velocity * Time::Delta()); }

void BouncingBullet::Start() {
    if (!m_Rigibody) m_Rigibody = GetNode().Require<DriftingBody>();
}

void BouncingBullet::Update() {
    constexpr float kDegreesPerFrame = 5;
    // Z alone gives 1 and turns by +5 degrees, X alone by -5, and both cancel out.
    const int turn = LetterKeys::IsHeld('z') - LetterKeys::IsHeld('x');
    m_ShotDirCenter->SetRotation(m_ShotDirCenter->Rotation() + turn * kDegreesPerFrame);
    const bool wasHeld = std::exchange(m_TriggerHeld, LetterKeys::IsHeld('c'));
    // Only a fresh press is latched, and it waits until FixedUpdate consumes it.
    if (m_TriggerHeld && !wasHeld) m_GiveVelocity = true;
}

void BouncingBullet::FixedUpdate() {
    constexpr float kSpeed = 15;
    if (!std::exchange(m_GiveVelocity, false)) return;
    const Vec2 aim = m_ShotDirObj->Position() - m_ShotDirCenter->Position();
    // Normalizing a zero-length aim would divide by zero.
    m_Rigibody->velocity = glm::length(aim) < 0.00001f ? Vec2(0) : glm::normalize(aim) * kSpeed;
}

}  // namespace scoop
