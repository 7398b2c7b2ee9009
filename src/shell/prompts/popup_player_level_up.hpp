#pragma once

#include "engine/core/task.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class Rig;
class Text;

// Celebrates a new level with the streamer and what has been unlocked since the old one. It stays until OK.
class PopupPlayerLevelUp : public SingletonPopup<PopupPlayerLevelUp> {
public:
    static PopupPlayerLevelUp& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupPlayerLevelUp");
    }
    static Task<bool> OpenAsync(int level, int old_level);

    Ref<Rig> m_Character, m_LevelupAnimtion;
    Ref<Text> txtLevelUp;
    Ref<Node> listUnlock, listUnlockContainer;
    Template itemSlotPrefab;

    using SingletonPopup::Show;
    void Show(Action nextAction, int level, int old_level);
    void ClickOk();

private:
    void ShowUnlocks(int level, int old_level);

    Action actionNext;
};

}  // namespace scoop
