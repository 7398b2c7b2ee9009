#pragma once

#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class CanvasGroup;
class Image;
class Text;
struct PlayerFollowAchievmentData;

// Introduces the next follower rank piece by piece, and then flies its badge into the home screen's panel.
class PopupNextAchievement : public SingletonPopup<PopupNextAchievement> {
public:
    static inline bool FIRST_SHOW_NEXT_ACHIEVEMENT = false;

    static PopupNextAchievement& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupNextAchievement");
    }
    // Only the first call of a run may show it, and only if there is a next rank.
    static bool TryShow();

    Ref<Image> m_Background, m_PopupFrame, m_RankImage, m_StarsImage;
    Ref<Text> m_Title, m_RankName, m_TargetFollower;
    Ref<CanvasGroup> m_TargetFollowerGroup;

    void ClickOk();

private:
    Routine Introduce(const PlayerFollowAchievmentData* next);
    Routine Leave();

    bool canClick = false;
};

}  // namespace scoop
