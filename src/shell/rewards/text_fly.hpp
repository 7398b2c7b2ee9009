#pragma once

#include "engine/core/component.hpp"
#include "engine/core/template.hpp"

namespace scoop {

class CanvasGroup;
class Text;

// An amount that rises from a point, holds and fades, in game time; it is gone after 3 s. The point is in screen
// pixels, as Node::Position gives it below a canvas.
class TextFly : public Component {
public:
    static TextFly* Spawn(Vec2 pos, int number, float flyDistance, float flyDuration);
    static TextFly* Spawn(const Template& prefab, Vec2 pos, int number, float flyDistance, float flyDuration);

    Ref<Text> m_LbGold;
    Ref<CanvasGroup> canvasGroup;

    void ResetData();
    // "+1K"; a negative amount has no sign.
    void Show(int gold, float flyDistance, float flyDuration);
    void Hide();
};

// The same with a coin beside it. An amount of 0 shows nothing and gives null.
class TextGoldFly : public TextFly {
public:
    static TextGoldFly* Spawn(Vec2 pos, int gold, float flyDistance, float flyDuration);
    static TextGoldFly* Spawn(const Template& prefab, Vec2 pos, int gold, float flyDistance, float flyDuration);
};

}  // namespace scoop
