#pragma once

#include "engine/core/template.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class Text;

class AchievementCompleteItem : public Component {
public:
    Ref<Text> txtContent;
};

// Lists, for three seconds, the completed achievements that this device has not announced yet.
class PopupAchievementComplete : public SingletonPopup<PopupAchievementComplete> {
public:
    static PopupAchievementComplete& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Achievement/PopupAchievementComplete");
    }

    Ref<Node> contentHolder;
    Template itemPrefab;

    using SingletonPopup::Show;
    void Show(const std::vector<std::string>& achievementIds);
};

}  // namespace scoop
