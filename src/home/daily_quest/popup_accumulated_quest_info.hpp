#pragma once

#include "engine/core/math.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class DecoPreview;
class Text;

// Leafs through the stages of the quest chain, beginning with the one in play.
class PopupAccumulatedQuestInfo : public SingletonPopup<PopupAccumulatedQuestInfo> {
public:
    static PopupAccumulatedQuestInfo& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/DailyQuest/PopupAccumulatedQuestInfo");
    }

    Ref<Text> m_QuestId, m_QuestStatus, m_QuestDescription;
    Ref<DecoPreview> m_DecoContainer;
    Color claimedColor = Color::Hex(0x28B519);
    Color inProgressColor = Color::Hex(0xFF6B0B);
    Color lockedColor = Color::Hex(0xB232E2);

    void Show() override;
    void GoToCurrentQuest();
    void OnClickPrevious() { GoToQuest(currentQuestIndex - 1); }
    void OnClickNext() { GoToQuest(currentQuestIndex + 1); }
    // Stops at the ends.
    void GoToQuest(int index);

private:
    void ShowStatus(const std::string& term, Color color);

    int currentQuestIndex = 0;
};

}  // namespace scoop
