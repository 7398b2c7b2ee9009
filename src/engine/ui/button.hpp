#pragma once

#include "engine/input/pointer.hpp"

namespace scoop {

// What every control shares: a switch for the pointer, which the groups above it can also turn off. A control needs a
// graphic on or below its node that is a raycast target.
class Control : public Component {
public:
    void SetInteractable(bool interactable);
    bool IsInteractable() const;

    // Raised by SetInteractable, so that a view can show a disabled look.
    Event<bool> onInteractableChanged;

private:
    bool m_Interactable = true;
};

class Button : public Control, public PressHandler, public ClickHandler {
public:
    Event<> onClick;

    // Acts like a tap: nothing unless the button is active, enabled and interactable.
    void Click();
    void OnPointerClick(const PointerEvent& event) override;
};

class Toggle : public Control, public PressHandler, public ClickHandler {
public:
    Event<bool> onValueChanged;
    // Shown only while on, and only while off.
    Ref<Node> onMark;
    Ref<Node> offMark;

    bool IsOn() const { return m_On; }
    void SetOn(bool on, bool notify = true);

    void OnEnable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool m_On = false;
};

}  // namespace scoop
