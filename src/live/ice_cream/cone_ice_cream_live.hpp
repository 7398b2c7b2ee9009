#pragma once

#include "engine/core/event.hpp"
#include "engine/input/pointer.hpp"
#include "icecream/made/table_ice_cream.hpp"

namespace scoop {

class Canvas;

// A cone on the live table, which the finger carries whole. Its node needs a graphic that takes the pointer.
class ConeIceCreamLive : public TableIceCream, public PressHandler, public DragHandler {
public:
    ConeIceCreamLive() : TableIceCream(IceCreamType::Cone) {}

    // m_Spoon follows the finger, and the container follows m_SpoonPos below it.
    Ref<Node> m_Spoon, m_SpoonPos;
    // On the container; it draws at cursorLayer while the cone is carried.
    Ref<Canvas> cursorCanvas;
    int cursorLayer = 1;
    // With m_Index.
    Event<const PointerEvent&, int> onPointerDownFood;
    Event<const PointerEvent&> onPointerUpFood, onDragSpoon;

    // Where the next bite is taken; null once it is finished.
    Node* EatRect() const;
    void ResetData() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Carry(Vec2 position);
    void PutDown();
};

}  // namespace scoop
