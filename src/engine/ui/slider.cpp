/*
 * Pointer presses and drags become a value through SetValue, which limits it, shows it and reports
 * a change. Code may call SetValue even while the slider is not interactable.
 */
#include "engine/ui/slider.hpp"

#include "engine/core/node.hpp"
#include "engine/render/image.hpp"

namespace scoop {

void Slider::SetValue(float value, bool notify) {
    value = std::max(minValue, std::min(value, maxValue));
    if (wholeNumbers) value = RoundToInt(value);
    const bool changed = std::exchange(m_Value, value) != value;
    // Shown even when unchanged, since the limits may have moved.
    Show();
    if (changed && notify) onValueChanged(value);
}

void Slider::OnEnable() { Show(); }

void Slider::OnPointerDown(const PointerEvent& event) { OnDrag(event); }

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Rect track = GetNode().LocalRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, GetNode().ToLocal(event.position).x)));
}

void Slider::Show() {
    const float fraction = InverseLerp(minValue, maxValue, m_Value);
    if (fill) fill->fillAmount = fraction;
    if (!handle) return;
    Placement placement = handle->GetPlacement();
    // Equal anchors move the handle without stretching it; its other placement stays.
    placement.anchorMin.x = placement.anchorMax.x = fraction;
    handle->Place(placement);
}

}  // namespace scoop
