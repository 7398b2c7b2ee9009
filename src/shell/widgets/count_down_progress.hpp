#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"

namespace scoop {

class Image;

// A filled image that counts game time, up or down. Until it is first started it shows its finished state.
class CountDownProgress : public Component {
public:
    Ref<Image> m_ProgressBar;
    float m_TimeCount = 2;
    float currentTimeCount = 0;
    bool COUNTING = false;
    // The count has reached its end.
    bool CAN_USE = true;
    bool TINT_COLOR = false;
    bool INCREASE = true;
    Color colorStart, colorEnd;
    Event<> OnCountDownFinish;
    // With the seconds that remain.
    Event<float> OnCounting;

    // Ignored while it counts. percentStart, from 0 to 1, matters only when counting down.
    void StartCountDown(float totalTime, float percentStart = 1);
    void SetProgress(float prg);
    void UpdateProgress();

    void Start() override { SetProgress(INCREASE ? 1 : 0); }
    void Update() override;
};

}  // namespace scoop
