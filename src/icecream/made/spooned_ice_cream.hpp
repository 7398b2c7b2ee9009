#pragma once

#include "content/session/ice_cream_creation_model.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/input/pointer.hpp"

namespace scoop {

class BaseIceCream;

// An ice cream on the live table that is eaten with a spoon. A press lifts a bite off it, and the live decides whether
// that is eaten or goes back. Its node needs a graphic that takes the pointer.
class SpoonedIceCream : public Component, public PressHandler, public HoverHandler, public DragHandler {
public:
    int m_Index = 1;
    // Whether it takes part in the current live.
    bool m_IsActive = false;
    Ref<BaseIceCream> m_IceCream;
    Ref<Node> m_IceCreamContainer;
    bool m_CanEat = false;
    // A bite was taken, and the spoon has not been put down since.
    bool m_JustEaten = false;

    // With m_Index, the bite's cream and syrup, and whether the spoon came over from another ice cream.
    Event<const PointerEvent&, int, int, int, bool> onPointerDownIceCream;
    Event<const PointerEvent&> onPointerUpIceCream, onDragSpoon;
    // Whether an empty spoon is being dragged.
    std::function<bool()> onCheckCanSpoonFood;

    // Sets no state of eating.
    void SetIceCream(const IceCreamCreationModel& model);
    void ResetData();
    void PutDownSpoon();
    void Eat();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { onPointerUpIceCream(event); }
    void OnDrag(const PointerEvent& event) override { onDragSpoon(event); }

protected:
    explicit SpoonedIceCream(IceCreamType kind) : m_Kind(kind) {}

    // What the next bite is made of.
    virtual int BiteCream() const = 0;
    virtual int BiteSiro() const { return -1; }

private:
    void LiftBite(const PointerEvent& event, bool takenOver);

    IceCreamType m_Kind;
};

}  // namespace scoop
