/*
 * Plays a sound on each click of the node's button: one for Click, another shared by Tab and
 * TabIngame.
 */
#include "shell/sound/sound_button.hpp"

#include "engine/core/node.hpp"
#include "engine/ui/button.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

void SoundButton::Awake() {
    GetNode().Require<Button>().onClick.Add(this, [this] {
        if (m_ButtonSoundType == ButtonSoundType::Click)
            SoundConfig::getInstance().PlaySoundClick();
        else
            SoundConfig::getInstance().PlaySoundTabIngame();
    });
}

}  // namespace scoop
