#pragma once

#include <vector>

#include "engine/input/pointer.hpp"

namespace scoop {

// Turns where the pointer is, frame by frame, into the calls that pointer.hpp promises.
class PointerRouter {
public:
    // Screen pixels from the press at which a drag begins.
    static constexpr float kDragThreshold = 5;

    void Press(Vec2 position);
    // Every later frame of the press, the last one included, whether or not the pointer has moved.
    void Hold(Vec2 position);
    void Release();
    static void Wheel(Vec2 position, float notches);

private:
    void Hover(Node* hit);
    void Drag();

    PointerEvent m_Event;
    Ref<Node> m_PressTarget;
    Ref<Node> m_ClickTarget;
    Ref<Node> m_DragTarget;
    std::vector<Ref<Node>> m_Entered;  // Innermost first.
};

}  // namespace scoop
