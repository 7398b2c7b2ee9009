/*
 * Taps on a button or toggle take effect only while the control's own switch and the canvas groups
 * above it allow them, whereas SetOn works from code regardless.
 */
#include "engine/ui/button.hpp"

#include "engine/core/node.hpp"
#include "engine/render/canvas.hpp"

namespace scoop {

void Control::SetInteractable(bool interactable) {
    if (std::exchange(m_Interactable, interactable) != interactable) onInteractableChanged(interactable);
}

bool Control::IsInteractable() const {
    // The walk begins at the control's own node, so a group there counts too.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const auto* group = node->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return m_Interactable;
}

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Toggle::SetOn(bool on, bool notify) {
    const bool changed = std::exchange(m_On, on) != on;
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
    if (changed && notify) onValueChanged(on);
}

// Passing the current value brings the marks into line without raising onValueChanged.
void Toggle::OnEnable() { SetOn(m_On); }

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!m_On);
}

}  // namespace scoop
