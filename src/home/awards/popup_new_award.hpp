#pragma once

#include "engine/core/task.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class AnimShowUI_Static;
class Image;
class Text;

// Celebrates an award, and then each one that is still waiting. Every award is shown for at least a second.
class PopupNewAward : public SingletonPopup<PopupNewAward> {
public:
    static PopupNewAward& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Common/PopupNewAward"); }
    // Done when the last one has been closed.
    static Task<bool> OpenAsync(const std::string& awardNamecode);

    Ref<Text> txtNewAchievement;
    Ref<Image> m_Img;
    Ref<AnimShowUI_Static> m_UIAnim;

    void ClickOk();

private:
    Routine Present(std::string awardNamecode);
    Routine TurnTo(std::string awardNamecode);

    Completion<bool> m_Closed;
    bool canClick = false;
};

namespace AwardUtils {

// Celebrates the awards that are waiting, if there are any.
Task<> CheckNewAward();

}  // namespace AwardUtils

}  // namespace scoop
