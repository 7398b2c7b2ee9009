#pragma once

// Components for a developer to drop into a scene. None is in the game's.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {

// Slows the game down or speeds it up.
class TestTimeScale : public Component {
public:
    float m_TimeScale = 1;

    void SetupTimeScale() const;

    void Awake() override;
};

// Keeps its node moving. The engine has no dynamics, so it stops at nothing.
class DriftingBody : public Component {
public:
    Vec2 velocity{0};

    void FixedUpdate() override;
};

// X and Z turn the aim, and C shoots the body along it.
class BouncingBullet : public Component {
public:
    Ref<Node> m_ShotDirCenter, m_ShotDirObj;
    // The one on its own node unless another is given.
    Ref<DriftingBody> m_Rigibody;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool m_GiveVelocity = false;
    bool m_TriggerHeld = false;
};

}  // namespace scoop
