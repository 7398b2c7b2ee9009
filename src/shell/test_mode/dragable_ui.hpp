#pragma once

#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"

namespace scoop {

// A button that can be dragged about, and then glides to its parent's nearest edge. Anchor it at the parent's centre.
class DragableUI : public Component, public DragHandler, public ClickHandler {
public:
    Action m_OnClick;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnEnable() override;
    void OnScreenResize() override;

private:
    Vec2 NearestRest() const;
    Routine GlideTo(Vec2 target);

    bool isPopupBeingDragged = false;
    RoutineHandle m_Glide;
};

}  // namespace scoop
