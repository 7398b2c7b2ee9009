#pragma once

#include "engine/core/task.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class Image;
class Text;

// Announces the follower rank that the player has just reached.
class PopupNewAchievement : public SingletonPopup<PopupNewAchievement> {
public:
    static PopupNewAchievement& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupNewAchievement");
    }
    // Done when the player leaves it, by either button.
    static Task<bool> OpenAsync();

    Ref<Text> txtNewAchievement;
    Ref<Image> achievementBadge;

    void ClickOk();
    void ClickOpenList();

private:
    Completion<bool> m_Left;
};

}  // namespace scoop
