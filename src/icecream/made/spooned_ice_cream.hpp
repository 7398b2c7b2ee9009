#pragma once

#include "engine/core/event.hpp"
#include "engine/input/pointer.hpp"
#include "icecream/made/table_ice_cream.hpp"

namespace scoop {

// An ice cream on the live table that is eaten with a spoon. A press lifts a bite off it, and the live decides whether
// that is eaten or goes back. Its node needs a graphic that takes the pointer.
class SpoonedIceCream : public TableIceCream, public PressHandler, public HoverHandler, public DragHandler {
public:
    // With m_Index, the bite's cream and syrup, and whether the spoon came over from another ice cream.
    Event<const PointerEvent&, int, int, int, bool> onPointerDownIceCream;
    Event<const PointerEvent&> onPointerUpIceCream, onDragSpoon;
    // Whether an empty spoon is being dragged.
    std::function<bool()> onCheckCanSpoonFood;

    void PutDownSpoon();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { onPointerUpIceCream(event); }
    void OnDrag(const PointerEvent& event) override { onDragSpoon(event); }

protected:
    explicit SpoonedIceCream(IceCreamType kind) : TableIceCream(kind) {}

    // What the next bite is made of.
    virtual int BiteCream() const = 0;
    virtual int BiteSiro() const { return -1; }

private:
    void LiftBite(const PointerEvent& event, bool takenOver);
};

}  // namespace scoop
