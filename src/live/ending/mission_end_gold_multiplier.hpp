#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/tween/tween.hpp"

namespace scoop {

class Text;

// An arrow that sweeps over bands reading 2, 3, 4, 5, 4, 3 and 2, and a label of the gold that it stands for.
class MissionEndGoldMultiplier : public Component {
public:
    // These share a parent and their anchors. A marker belongs to the band on its left.
    Ref<Node> arrowOBJ, startPos, endPos;
    std::array<Ref<Node>, 6> milestones;
    Ref<Text> m_MultipliedText;
    float m_MoveTime = 0.5f;
    float m_BaseGold = 0;

    int CurrentMultiplier() const { return currentMultiplier; }
    // From the start.
    void DoSpin();
    // Stops the arrow and takes the multiplier under it.
    void DecideNumber();
    void StopSpin();
    void ResetState();

    void OnDisable() override { StopSpin(); }

private:
    void ReadArrow();
    Routine FollowArrow();

    int currentMultiplier = 2;
    Tween m_Sweep;
};

}  // namespace scoop
