#pragma once

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {

class Text;

// A number that counts to its new value in steps of game time, swelling at each. After a count it stays swollen.
class CountingLabel : public Component {
public:
    // The label on the same node, unless set.
    Ref<Text> lbCount;
    float stepTime = 0.1f;
    bool snapValueInt = false;

    // At once, in plain digits.
    void SetValue(std::int64_t value);
    // Replaces a running count. A hidden label takes the value at once and does not call back.
    void CountTo(std::int64_t target, float timeCount, Action onFinish = {});
    std::int64_t TargetValue() const { return targetValue; }

    void Awake() override;

private:
    Routine Count(float totalCountTime, Action onCountFinish);
    Text& Label();

    std::int64_t targetValue = 0;
    double countValue = 0;
    Vec2 originScale{1};
    RoutineHandle m_Counting;
};

}  // namespace scoop
