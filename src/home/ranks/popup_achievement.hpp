#pragma once

#include "content/config/config_tables.hpp"
#include "engine/core/template.hpp"
#include "engine/render/picture.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class Image;
class Text;

// One rung of the ladder of follower ranks.
class AchievementPrefab : public Component {
public:
    enum class State { Below, Reached, Current };

    PlayerFollowAchievmentData milestone;
    Ref<Image> m_BG, m_Icon;
    Picture m_Disabled, m_Current, m_Unlocked;
    Ref<Node> m_HedgeDone, m_HedgeNotDone, m_CurrentPoint;
    Ref<Text> m_FollowerText, m_AchievementNameText;

    void Mark(State state);
};

// Lists every follower rank, the last of the table on top, and marks how far the player has come.
class PopupAchievement : public SingletonPopup<PopupAchievement> {
public:
    static PopupAchievement& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Popup/PopupAchievement"); }

    Template m_AchievementPrefab;
    Ref<Node> m_AchievementContainer;

    void Show() override;

private:
    void BuildCells();

    std::vector<Ref<AchievementPrefab>> m_ListAchievementObject;
};

}  // namespace scoop
