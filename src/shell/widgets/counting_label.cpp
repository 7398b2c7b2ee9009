/*
 * A coroutine moves countValue to targetValue in equal steps and writes each stage to the label.
 * targetValue changes as soon as a count is asked for while countValue trails it, so a new count
 * sets off from where the last one was stopped.
 */
#include "shell/widgets/counting_label.hpp"

#include "engine/core/node.hpp"
#include "engine/render/text.hpp"
#include "foundation/text/number_helper.hpp"

namespace scoop {

void CountingLabel::Awake() { originScale = GetNode().Scale(); }

Text& CountingLabel::Label() {
    if (!lbCount) lbCount = GetNode().Require<Text>();
    return *lbCount;
}

void CountingLabel::SetValue(std::int64_t value) {
    targetValue = value;
    countValue = static_cast<double>(value);
    Label().SetText(std::to_string(value));
}

void CountingLabel::CountTo(std::int64_t target, float timeCount, Action onFinish) {
    if (!IsActive()) return SetValue(target);
    targetValue = target;
    m_Counting.Stop();
    m_Counting = StartRoutine(Count(std::max(timeCount, 0.1f), std::move(onFinish)));
}

Routine CountingLabel::Count(float totalCountTime, Action onCountFinish) {
    // From 0 to 100 in 0.5 seconds with steps of 0.1, each step adds 20. A falling count has a
    // negative step.
    const double step = (targetValue - countValue) / (totalCountTime / stepTime);
    // The margin keeps 0.5 / 0.1 from becoming six steps.
    for (int left = static_cast<int>(std::ceil(totalCountTime / stepTime - 0.001f)); left > 0; --left) {
        GetNode().SetScale(originScale);
        co_await Seconds(stepTime / 2);
        if (step != 0) GetNode().SetScale(originScale * 1.1f);
        countValue += step;
        // Zero or negative once the target is reached or passed, in either direction. That makes
        // this the last pass, which lands exactly on the target.
        if ((targetValue - countValue) * step <= 0) left = 1;
        if (left == 1) countValue = static_cast<double>(targetValue);
        if (snapValueInt) countValue = std::nearbyint(countValue);
        Label().SetText(ShortNumberUtils::AbbreviateNumber(static_cast<float>(countValue)));
        co_await Seconds(stepTime / 2);
    }
    if (onCountFinish) onCountFinish();
}

}  // namespace scoop
