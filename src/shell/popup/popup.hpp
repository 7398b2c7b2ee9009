#pragma once

#include "engine/core/component.hpp"

namespace scoop {

class Image;

// A popup that is made for one use: it pops in over a fading backdrop, and Hide destroys it once it has popped out.
// Subclasses report to PopupManager themselves. Both animations run while the game is paused.
class Popup : public Component {
public:
    Ref<Image> popup;
    Ref<Image> popupBG;

    // Also rescues a popup that is on its way out.
    virtual void Show();
    void Hide();

    void Start() override;

protected:
    // Hide, with the rectangle advertisement taken down and the hide reported.
    void Dismiss();
};

}  // namespace scoop
