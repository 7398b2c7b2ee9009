#pragma once

#include "engine/core/component.hpp"

namespace scoop {

enum class ButtonSoundType { Click, Tab, TabIngame };

// Gives the button on its node a sound.
class SoundButton : public Component {
public:
    ButtonSoundType m_ButtonSoundType = ButtonSoundType::Click;

    void Awake() override;
};

}  // namespace scoop
