#pragma once

#include "engine/core/component.hpp"
#include "engine/core/screen.hpp"

namespace scoop {

enum class MatchType { Width, Middle, Height };

// Chooses, by the screen's shape, whether the canvas on its node scales with the width or the height.
class MyCanvasScaler : public Component {
public:
    static constexpr Vec2 DESIGN_SIZE = kDesignSize;

    MatchType m_MatchType = MatchType::Width;
    MatchType m_MT_Square = MatchType::Height;
    MatchType m_MT_Medium = MatchType::Height;
    MatchType m_MT_Long = MatchType::Width;
    // Width over height, when last fitted.
    float ratio = 0;

    static float GetMatchTypeValue(MatchType type);
    static MatchType GetMatchType(float value);
    void UpdateCanvasScaler();
    // Restores the three default choices.
    void Normalize();

    void Awake() override { UpdateCanvasScaler(); }
    // The window may have changed while the canvas was hidden.
    void OnEnable() override { UpdateCanvasScaler(); }
    void OnScreenResize() override { UpdateCanvasScaler(); }
};

}  // namespace scoop
