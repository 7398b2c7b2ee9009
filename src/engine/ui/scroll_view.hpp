#pragma once

#include "engine/input/pointer.hpp"
#include "engine/ui/layout.hpp"

namespace scoop {

// Moves a content node behind its own rectangle by drag or wheel, with inertia and elastic ends. Its node needs a
// raycast target, and usually a RectMask. Content shorter than the view rests where its pivot aligns it.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(Axis direction = Axis::Vertical) : axis(direction) {}

    Axis axis;
    Ref<Node> content;
    bool inertia = true;
    bool elastic = true;
    Event<float> onValueChanged;
    Event<const PointerEvent&> onBeginDrag, onDrag, onEndDrag;

    // 0 shows the left or bottom end, 1 the right or top end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    // The normalised position that centres a descendant of the content.
    float PositionCentering(const Node& item) const;
    // Glides to centre it, in 1 / speed seconds.
    Routine FocusOn(Ref<Node> item, float speed);
    // Of the content, in its units a second; positive to the right or upward.
    float Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = 0; }
    bool IsDragging() const { return m_Dragging; }

    void OnDragArmed(const PointerEvent& event) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    void OnDisable() override;
    void LateUpdate() final;

protected:
    // Once a frame, and whenever the position is set: the content may have moved.
    virtual void OnContentPlaced() {}
    // Moves the content back inside its ends at once.
    void Clamp();

private:
    // Along the axis, in the view's units.
    struct Extent {
        float view = 0;    // The view's length.
        float hidden = 0;  // How much longer the content is.
        float passed = 0;  // How much of it lies before the view's left or bottom edge.

        // The move that would bring the content back inside its ends.
        float Correction() const { return passed - std::clamp(passed, 0.0f, hidden); }
    };

    Extent Measure() const;
    Rect BoundsInView(const Node& descendant) const;
    float ContentPosition() const;
    void MoveContent(float distance);
    float PointerAlongAxis(const PointerEvent& event) const;
    void Coast(float seconds);

    bool m_Dragging = false;
    float m_Grip = 0;  // From the pointer to the content during a drag.
    float m_Velocity = 0;
    std::optional<float> m_LastPosition;
};

}  // namespace scoop
