/*
 * Lets a node follow the pointer and come to rest at an edge of its parent. Beginning a drag stops
 * a running glide, which would otherwise pull against the pointer; ending it starts a new one.
 * Enabling or resizing snaps without a glide.
 */
#include "shell/test_mode/dragable_ui.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"

namespace scoop {

void DragableUI::OnEnable() {
    isPopupBeingDragged = false;
    GetNode().SetAnchoredPosition(NearestRest());
}

void DragableUI::OnScreenResize() { GetNode().SetAnchoredPosition(NearestRest()); }

void DragableUI::OnBeginDrag(const PointerEvent&) {
    isPopupBeingDragged = true;
    m_Glide.Stop();
}

void DragableUI::OnDrag(const PointerEvent& event) {
    GetNode().SetAnchoredPosition(GetNode().Parent()->ToLocal(event.position));
}

void DragableUI::OnEndDrag(const PointerEvent&) {
    isPopupBeingDragged = false;
    m_Glide = StartRoutine(GlideTo(NearestRest()));
}

void DragableUI::OnPointerClick(const PointerEvent& event) {
    if (!isPopupBeingDragged && !event.dragging && m_OnClick) m_OnClick();
}

// In a 1000 by 2000 parent, a 100 by 100 node at (300, 200) is 200 from the side and 800 from the
// top, so x is pushed to its reach of 450 and it rests at (450, 200).
Vec2 DragableUI::NearestRest() const {
    const Vec2 position = GetNode().AnchoredPosition();
    const Vec2 halfParent = GetNode().Parent()->Size() / 2.0f;
    const Vec2 reach = halfParent - GetNode().Size() / 2.0f;
    const Vec2 toEdge = halfParent - glm::abs(position);
    const int axis = toEdge.x < toEdge.y ? 0 : 1;
    Vec2 rest = glm::clamp(position, -reach, reach);
    rest[axis] = position[axis] < 0 ? -reach[axis] : reach[axis];
    return rest;
}

Routine DragableUI::GlideTo(Vec2 target) {
    constexpr float kSeconds = 0.25f;
    const Vec2 from = GetNode().AnchoredPosition();
    for (float progress = 0; progress < 1;) {
        // The clamp makes the last step land exactly on the target.
        progress = Clamp01(progress + Time::UnscaledDelta() / kSeconds);
        GetNode().SetAnchoredPosition(glm::mix(from, target, progress));
        co_await NextFrame();
    }
}

}  // namespace scoop
