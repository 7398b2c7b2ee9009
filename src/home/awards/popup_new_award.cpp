/*
 * Shows new awards one after another in a single popup. OpenAsync starts Present and returns a
 * task; ClickOk either moves on to the next waiting award through TurnTo, or completes that task
 * and closes. A tap counts only while canClick is set, which Present does after holding the award
 * for a second.
 */
#include "home/awards/popup_new_award.hpp"

#include "content/game_data_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"
#include "home/awards/award_item.hpp"
#include "shell/effects/anim_show_ui.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

Task<> AwardUtils::CheckNewAward() {
    // An open popup goes on to the waiting ones by itself.
    if (PopupNewAward::instance && PopupNewAward::instance->IsShowing()) co_return;
    if (const std::optional<std::string> award = CheckPendingUnlockAward()) co_await PopupNewAward::OpenAsync(*award);
}

Task<bool> PopupNewAward::OpenAsync(const std::string& awardNamecode) {
    PopupNewAward& popup = getInstance();
    popup.Show();
    // A Present still running from an earlier call would set canClick before this award has had
    // its second.
    popup.StopAllRoutines();
    popup.StartRoutine(popup.Present(awardNamecode));
    return popup.m_Closed.GetTask();
}

// The name is taken by value because the coroutine can outlive the string its caller passed.
Routine PopupNewAward::Present(std::string awardNamecode) {
    canClick = false;
    SoundConfig::getInstance().PlaySoundSuccess_2();
    if (GameDataManager::GetAwardDataModel(awardNamecode)) {
        txtNewAchievement->SetText(
            StringUtils::Replace(LanguageUtils::GetLocalizeShort("new_award", LanguageCategory::Award), "{value}",
                                 AwardName(awardNamecode)));
        m_Img->picture = AwardPicture(awardNamecode);
    }
    co_await Seconds(1);
    canClick = true;
}

void PopupNewAward::ClickOk() {
    // Taking the flag down at once makes a double tap count once, also during the 0.4 seconds of
    // TurnTo.
    if (!std::exchange(canClick, false)) return;
    if (const std::optional<std::string> next = AwardUtils::CheckPendingUnlockAward()) {
        StartRoutine(TurnTo(*next));
        return;
    }
    // Completed first, since m_Closed belongs to the popup that is about to be removed.
    m_Closed.Complete(true);
    RemovePopup();
}

Routine PopupNewAward::TurnTo(std::string awardNamecode) {
    m_UIAnim->AnimHide();
    co_await Seconds(0.4);
    // Not StartAnim, which would leave the panel hidden for a player who has turned animations off.
    m_UIAnim->AnimShow();
    co_await Present(std::move(awardNamecode));
}

}  // namespace scoop
