/*
 * Carries a cone from its stand to the mouth and back, and reports the press, drag and release to
 * the live. Its nodes and canvas must be bound before ResetData, which puts the cone down.
 */
#include "live/ice_cream/cone_ice_cream_live.hpp"

#include "engine/core/node.hpp"
#include "engine/render/canvas.hpp"
#include "icecream/cone/cone_ice_cream_controller.hpp"

namespace scoop {

// The cast is to a reference, so it throws if the ice cream is not a cone.
Node* ConeIceCreamLive::EatRect() const { return dynamic_cast<ConeIceCreamController&>(*m_IceCream).EatRect(); }

void ConeIceCreamLive::ResetData() {
    TableIceCream::ResetData();
    PutDown();
}

void ConeIceCreamLive::OnPointerDown(const PointerEvent& event) {
    if (!m_CanEat) return;
    Carry(event.position);
    cursorCanvas->sortingOrder = cursorLayer;
    cursorCanvas->overrideSorting = true;
    onPointerDownFood(event, m_Index);
}

void ConeIceCreamLive::OnDrag(const PointerEvent& event) {
    if (!m_CanEat) return;
    Carry(event.position);
    onDragSpoon(event);
}

void ConeIceCreamLive::OnPointerUp(const PointerEvent& event) {
    if (m_CanEat) onPointerUpFood(event);
    // Done even when the cone can no longer be eaten, or one finished in the hand would stay at
    // the finger.
    PutDown();
}

void ConeIceCreamLive::Carry(Vec2 position) {
    m_Spoon->SetPosition(position);
    // Read after the finger node has moved, as the tip moves with it.
    m_IceCreamContainer->SetPosition(m_SpoonPos->Position());
}

void ConeIceCreamLive::PutDown() {
    m_Spoon->SetLocalPosition(Vec2(0));
    m_IceCreamContainer->SetLocalPosition(Vec2(0));
    cursorCanvas->overrideSorting = false;
}

}  // namespace scoop
