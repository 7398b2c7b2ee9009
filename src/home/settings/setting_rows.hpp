#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace scoop {

class Toggle;

// An on/off row. With a prefKey it keeps its state in the device's preferences; without one its owner does.
class ItemSetting : public Component {
public:
    Ref<Node> layoutOn, LayoutOff;
    // Whenever the state is set, and after a tap only.
    std::function<void(bool)> onTouch, onClick;
    std::string prefKey;
    int defaultValue = 1;
    bool is_enable = false;

    void SetStatus(bool is_on);
    void OnClickSwitch();

    void Start() override;
};

// Binds a toggle to a device preference. The image, if it has one, shows while the stored value is on.
class ToggleSetting : public Component {
public:
    std::string prefKey;
    Ref<Toggle> toggle;
    int defaultValue = 0;
    bool isReverse = false;  // The stored value is the opposite of the toggle.
    bool isImageToggle = false;
    Ref<Node> imageToggle;

    void OnValueChange(bool isOn);

    void Start() override;
};

}  // namespace scoop
