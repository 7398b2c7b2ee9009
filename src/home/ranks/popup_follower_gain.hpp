#pragma once

#include <cstdint>

#include "engine/core/task.hpp"
#include "engine/tween/tween.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class Text;

// Floats the followers that a live has won up the screen and into the rank panel, where they are counted in. It takes
// no input and closes by itself.
class PopupFollowerGain : public SingletonPopup<PopupFollowerGain> {
public:
    static PopupFollowerGain& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupFollowerGain");
    }
    // currentFollower includes the gain.
    static Task<bool> OpenAsync(std::int64_t currentFollower, int newFollower);

    Ref<Image> backdgroundShadow, viewImage;
    Ref<Text> newFollowerText;
    Ref<Node> followerTextContainer;
    float floatingDuration = 1.5f;
    float moveToPanelDuration = 1.2f;
    float countingDuration = 0.8f;

    void OnFinishAnimation();
    void OnDisable() override { animationSequence.Kill(); }

private:
    Routine Play(std::int64_t currentFollower, int newFollower);
    Tween Rise();
    Routine CountIn(std::int64_t start, std::int64_t end);

    Action actionNext;
    Tween animationSequence;
};

}  // namespace scoop
