#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"

namespace scoop {

// Positions are screen pixels, y upward.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
    Ref<Node> hovered;  // What the hit test finds now.
    Ref<Node> pressed;
    bool dragging = false;
};

// A component takes pointer events by deriving from these. Press, click and drag each go to the nearest node, from the
// one hit upward, that has an enabled handler of that kind; drag and release stay with the node that got the press.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    // While false, the press passes on to the parents. Clicks and drags have the same switch.
    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent& event) {}
    virtual void OnPointerUp(const PointerEvent& event) {}
};

// A release over the pressed node, also after a drag unless another node (a scroll view) took that drag.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual bool TakesClicks() const { return true; }
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Reaches the node hit and all its parents. Like a finger, the pointer hovers only while it is down; lifting it exits.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) {}
    virtual void OnPointerExit(const PointerEvent& event) {}
};

// A drag begins a few pixels from the press and then reports at most once a frame, only on movement.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual bool TakesDrags() const { return true; }
    // At the press that may become a drag.
    virtual void OnDragArmed(const PointerEvent& event) {}
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}
};

// The mouse wheel, for the nearest handler under the pointer. Notches are positive away from the player.
class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

// Offers a node's pointer events to other objects. A kind of event that nobody listens to passes on to the parents.
class PointerRelay : public Component,
                     public PressHandler,
                     public ClickHandler,
                     public HoverHandler,
                     public DragHandler {
public:
    Event<const PointerEvent&> onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag;

    bool TakesPresses() const override { return !onDown.Empty() || !onUp.Empty(); }
    bool TakesClicks() const override { return !onClick.Empty(); }
    bool TakesDrags() const override { return !onBeginDrag.Empty() || !onDrag.Empty() || !onEndDrag.Empty(); }
    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick(event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
};

}  // namespace scoop
