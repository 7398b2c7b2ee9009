/*
 * Fills the popup with a line for each id not yet announced, marking it at once so that an id
 * repeated in the list gets one line, and closes after three seconds.
 */
#include "home/achievements/popup_achievement_complete.hpp"

#include "engine/render/text.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/utils/node_utils.hpp"
#include "home/achievements/achievement_utils.hpp"

namespace scoop {

void PopupAchievementComplete::Show(const std::vector<std::string>& achievementIds) {
    Show();
    MyUtils::RemoveAllChildrenObject(*contentHolder);
    for (const std::string& id : achievementIds) {
        if (!AchievementUtils::CanNoti(id)) continue;
        itemPrefab.Instantiate<AchievementCompleteItem>(contentHolder.Get())
            .txtContent->SetText(LanguageUtils::GetLocalizeShort(id));
        AchievementUtils::SetNoti(id, 1);
    }
    // Drops the timer of an earlier call, which would otherwise close the new list too soon.
    StopAllRoutines();
    After(Seconds(3), [this] { RemovePopup(); });
}

}  // namespace scoop
