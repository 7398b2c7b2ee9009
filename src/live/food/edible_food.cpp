/*
 * Moves what goes with the finger and sets its draw order, on a canvas that SetCursorLayer adds if
 * need be and leaves switched off.
 */
#include "live/food/edible_food.hpp"

#include "engine/core/node.hpp"
#include "engine/render/canvas.hpp"

namespace scoop {

void EdibleFood::SetCursorLayer(int layer) {
    cursorCanvas = (m_UseTool ? m_Spoon : m_Container)->GetOrAdd<Canvas>();
    cursorCanvas->sortingOrder = layer;
    cursorCanvas->overrideSorting = false;
}

void EdibleFood::MoveCursor(Vec2 position) {
    m_Spoon->SetPosition(position);
    // The tip moves along with the spoon, so its place is read after the spoon has moved.
    if (!m_UseTool) m_Container->SetPosition(m_SpoonRect->Position());
}

}  // namespace scoop
