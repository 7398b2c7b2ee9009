#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {

// Moves its node after a target, which may roam a slack zone before the camera follows. Idle until StartFollow.
class MyFollowCamera : public Component {
public:
    // The settings and the state of one axis.
    struct FollowAxis {
        float viewSize = 0;
        // Where the target sits in the view; 0.5 is the centre.
        float ratio = 0.5f;
        // The slack zone, as a share of the view.
        float slack = 0;
        // A locked axis goes to lockPosition once and stays there.
        bool locked = false;
        float lockPosition = 0;
        bool limited = false;
        float min = 0;
        float max = 0;

        bool reFollowing = false;
        bool done = false;
        float velocity = 0;

        float Offset() const { return viewSize * 0.5f - viewSize * ratio; }
        // The camera's next coordinate. A smoothing time of 0 goes to the goal at once.
        float Step(float target, float camera, float smoothTime);
    };

    FollowAxis m_X;
    FollowAxis m_Y{.slack = 0.5f};
    // The smoothing time while neither axis is catching up.
    float m_Damping = 1;
    Vec2 m_OriginPos{0};
    Vec2 m_LastTargetPosition{0};

    void StartFollow(Ref<Node> target, bool useTargetOffset = true);
    void StopFollow() { m_EnableFollow = false; }
    // Sets the view's size; the depth is not used.
    void SetOffsetZ(float z, float width, float height);
    void SetTargetRatio(float ratioW, float ratioH);
    // Lets the camera go back at most 15 units from where it follows now.
    void UpdateMinPos();
    Vec2 GetCamOffset() const { return {m_X.Offset(), m_Y.Offset()}; }
    void ForceUpdateOffset();
    void UpdateOffset(bool smooth);
    void InitTargetInfo();
    // The camera's own position when there is no target.
    Vec2 GetTargetPosition() const;

    void Start() override;
    void FixedUpdate() override { UpdateOffset(true); }

private:
    Ref<Node> m_Target;
    bool m_EnableFollow = false;
};

}  // namespace scoop
