#pragma once

#include <vector>

#include "live/session/mouth.hpp"

namespace scoop {

class Canvas;

// What a food that is eaten with the finger has, in a live or on a lunch tray: a picture for each state, a wrapping
// that may come off first, how it is chewed, and what goes with the finger while it is held: the tool, or without one
// the food itself.
class EdibleFood {
public:
    std::vector<Ref<Node>> m_FoodStates;
    // Holds the pictures, and goes with the finger when there is no tool.
    Ref<Node> m_Container;
    // Follows the finger; m_SpoonRect is the part of it that must reach the mouth.
    Ref<Node> m_Spoon, m_SpoonRect;
    std::vector<Ref<Node>> m_SpoonShape;
    Ref<Node> m_PeelState;
    bool m_NeedPeeling = false;
    bool m_UseTool = true;
    bool m_UseDifferentTools = false;
    FoodAnimType animType = FoodAnimType::Normal;
    FoodTaste foodTaste = FoodTaste::Normal;
    FoodSound foodSound = FoodSound::Eat1;

    // The draw order of what goes with the finger.
    void SetCursorLayer(int layer);
    void MoveCursor(Vec2 position);

protected:
    Ref<Canvas> cursorCanvas;
};

}  // namespace scoop
