/*
 * Each update moves currentTimeCount by the game time that passed, and UpdateProgress limits it to
 * 0 up to m_TimeCount, reports the remaining seconds and sets the fill. SetProgress then decides
 * from the fill whether the end is reached, and the finish event follows.
 */
#include "shell/widgets/count_down_progress.hpp"

#include "engine/core/time.hpp"
#include "engine/render/image.hpp"

namespace scoop {

void CountDownProgress::StartCountDown(float totalTime, float percentStart) {
    if (COUNTING) return;
    COUNTING = true;
    m_TimeCount = totalTime;
    currentTimeCount = INCREASE ? 0 : totalTime * percentStart;
    if (TINT_COLOR) m_ProgressBar->color = colorStart;
}

void CountDownProgress::Update() {
    if (!COUNTING) return;
    currentTimeCount += INCREASE ? Time::Delta() : -Time::Delta();
    UpdateProgress();
}

void CountDownProgress::UpdateProgress() {
    currentTimeCount = std::max(0.0f, std::min(currentTimeCount, m_TimeCount));
    const float remaining = INCREASE ? m_TimeCount - currentTimeCount : currentTimeCount;
    if (remaining <= 0) COUNTING = false;
    OnCounting(remaining);
    // A total of 0 has no ratio and counts as finished: full when counting up, empty when counting
    // down.
    SetProgress(m_TimeCount > 0 ? currentTimeCount / m_TimeCount : INCREASE ? 1 : 0);
    if (CAN_USE) OnCountDownFinish();
}

void CountDownProgress::SetProgress(float prg) {
    m_ProgressBar->fillAmount = Clamp01(prg);
    if (TINT_COLOR) m_ProgressBar->color = Lerp(colorStart, colorEnd, Clamp01(prg));
    CAN_USE = INCREASE ? prg >= 1 : prg <= 0;
}

}  // namespace scoop
