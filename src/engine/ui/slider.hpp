#pragma once

#include "engine/ui/button.hpp"

namespace scoop {

class Image;

// A value along its node's width, shown by an image's fill and a handle's anchor. Not interactable, it is a bar.
class Slider : public Control, public PressHandler, public DragHandler {
public:
    Event<float> onValueChanged;
    Ref<Image> fill;
    Ref<Node> handle;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    float Value() const { return m_Value; }
    void SetValue(float value, bool notify = true);

    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Show();

    float m_Value = 0;
};

}  // namespace scoop
