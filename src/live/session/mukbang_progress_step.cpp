/*
 * Turns a count of bites into the filled share of the bar and moves the rider to that share, so 1
 * of the default 2 gives 0.5.
 */
#include "live/session/mukbang_progress_step.hpp"

#include "engine/core/node.hpp"
#include "engine/render/image.hpp"
#include "engine/tween/tween.hpp"

namespace scoop {

void MukbangProgressStep::SetSteps(int step) {
    const float share = maxStep > 0 ? Clamp01(static_cast<float>(step) / maxStep) : 0;
    m_ProgressFill->fillAmount = share;
    if (!m_Rider) return;
    m_Rider->SetAnchors({share, 0.5f}, {share, 0.5f});
    tween::Kill(m_Rider, true);
    if (step > 0) tween::PunchScale(m_Rider, Vec2(0.35f), 0.4f, 5);
}

}  // namespace scoop
