#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {

// Moves its node after a target, which may roam a slack zone before the camera follows. Idle until StartFollow.
class MyFollowCamera : public Component {
public:
    bool m_IsFixedCam = false;
    // The view's size.
    float m_CamW = 0;
    float m_CamH = 0;
    // The smoothing time while neither axis is catching up.
    float m_Damping = 1;
    Vec2 m_LastTargetPosition{0};
    Vec2 m_CurrentVelocity{0};
    Vec2 m_OriginPos{0};
    // A locked axis goes to its lock position once and stays there.
    bool m_LockX = false;
    bool m_LockY = false;
    // Whether an axis is catching up with its target.
    bool m_ReFollowX = false;
    bool m_ReFollowY = false;
    float m_LockYPos = 0;
    float m_LockXPos = 0;
    Vec2 m_MinPos{0};
    Vec2 m_MaxPos{0};
    // Where the target sits in the view; 0.5 is the centre.
    float m_RatioW = 0.5f;
    float m_RatioH = 0.5f;
    bool m_EnableLimitX = false;
    bool m_EnableLimitY = false;
    bool m_EnableFollow = false;
    // The slack zones, as shares of the view.
    float m_DeltaX = 0;
    float m_DeltaY = 0.5f;
    bool m_FollowXDone = false;
    bool m_FollowYDone = false;

    void StartFollow(Ref<Node> target, bool useTargetOffset = true);
    void StopFollow() { m_EnableFollow = false; }
    // Sets the view's size; the depth is not used.
    void SetOffsetZ(float z, float w, float h);
    void SetTargetRatio(float ratioW, float ratioH);
    // Lets the camera go back at most 15 units from where it follows now.
    void UpdateMinPos();
    Vec2 GetCamOffset() const;
    void ForceUpdateOffset();
    void UpdateOffset(bool smooth);
    void InitTargetInfo();
    // The camera's own position when there is no target.
    Vec2 GetTargetPosition() const;

    void Start() override;
    void FixedUpdate() override { UpdateOffset(true); }

private:
    // One axis's settings and state, which the two axes share the rules for.
    struct Axis {
        float viewSize;
        float ratio;
        float slack;
        bool locked;
        float lockPosition;
        bool limited;
        float min;
        float max;
        bool& reFollowing;
        bool& done;
        float& velocity;

        float Offset() const { return viewSize * 0.5f - viewSize * ratio; }
        // The camera's next coordinate. A smoothing time of 0 goes to the goal at once.
        float Step(float target, float camera, float smoothTime) const;
    };

    Axis X();
    Axis Y();

    Ref<Node> m_Target;
};

}  // namespace scoop
