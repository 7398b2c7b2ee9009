/*
 * Moves the arrow with an endless tween while a routine reads its position every frame, so the
 * label follows it. Stopping ends both and leaves the last multiplier readable.
 */
#include "live/ending/mission_end_gold_multiplier.hpp"

#include "engine/core/node.hpp"
#include "engine/render/text.hpp"

namespace scoop {

void MissionEndGoldMultiplier::DoSpin() {
    ResetState();
    m_Sweep = tween::AnchoredMove(arrowOBJ, endPos->AnchoredPosition(), m_MoveTime)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Yoyo)
                  .SetUnscaled();
    StartRoutine(FollowArrow());
}

void MissionEndGoldMultiplier::DecideNumber() {
    // Stops first, so the final reading is of an arrow that no longer moves.
    StopSpin();
    ReadArrow();
}

void MissionEndGoldMultiplier::StopSpin() {
    m_Sweep.Kill();
    StopAllRoutines();
}

void MissionEndGoldMultiplier::ResetState() {
    StopSpin();
    arrowOBJ->SetAnchoredPosition(startPos->AnchoredPosition());
    currentMultiplier = 2;
}

void MissionEndGoldMultiplier::ReadArrow() {
    const float x = arrowOBJ->AnchoredPosition().x;
    // The markers left of the arrow give the band: at x = 270 these are 96, 170 and 236, so band 3
    // and multiplier 5.
    const int band = static_cast<int>(
        std::ranges::count_if(milestones, [x](const Ref<Node>& marker) { return marker->AnchoredPosition().x < x; }));
    currentMultiplier = 5 - std::abs(band - 3);
    m_MultipliedText->SetText(std::to_string(currentMultiplier * static_cast<long long>(m_BaseGold)));
}

Routine MissionEndGoldMultiplier::FollowArrow() {
    for (;;) {
        ReadArrow();
        co_await NextFrame();
    }
}

}  // namespace scoop
