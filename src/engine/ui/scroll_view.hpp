#pragma once

#include "engine/input/pointer.hpp"
#include "engine/ui/layout.hpp"

namespace scoop {

// Moves a content node behind its own rectangle by drag or wheel, with inertia and elastic ends. Its node needs a
// raycast target, and usually a RectMask. Content shorter than the view rests where its pivot aligns it.
class ScrollView : public Component, public DragHandler {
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
    float Velocity() const;
    void StopMovement();
    bool IsDragging() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace scoop
