/*
 * Lists the languages as buttons and switches the game to the one tapped. Show rebuilds the list
 * each time and gives every button its language code, which comes back to OnClickSelectLanguage on
 * a tap. That sets the language, tells the observers and closes the popup.
 */
#include "home/settings/popup_select_language.hpp"

#include "engine/render/image.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/localization.hpp"
#include "foundation/utils/node_utils.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/widgets/buttons.hpp"

namespace scoop {

// For the code en the key is lang_name_en.
std::string PopupSelectLanguage::NameOf(const std::string& languageCode) {
    return LanguageUtils::GetLocalizeString("lang_name_" + languageCode, languageCode, LanguageCategory::Language);
}

void PopupSelectLanguage::Show() {
    SingletonPopup::Show();
    // Clears the buttons of the last opening, which would otherwise stay beside the new ones.
    MyUtils::RemoveAllChildrenObject(*listHolder);
    for (const std::string& code : Localization::Languages()) {
        auto& button = languageButtonPrefs.Instantiate<ActionButton>(listHolder.Get());
        button.SetAction(code, NameOf(code));
        button.buttonAction.Add(this, &PopupSelectLanguage::OnClickSelectLanguage);
        button.GetNode().Require<Image>().picture =
            code == Localization::CurrentLanguage() ? spriteSelect : spriteUnSelect;
    }
}

void PopupSelectLanguage::OnClickSelectLanguage(const std::string& languageCode) {
    Localization::SetLanguage(languageCode);
    // Posted after SetLanguage, so that observers such as PlayerAchievementPanel::UpdateUI read
    // their texts in the new language.
    NotificationCenter::DefaultCenter().PostNotification(GameEvent::EVENT_LOCALIZE_CHANGE);
    Hide();
}

void PopupSelectLanguage::Hide() {
    SingletonPopup::Hide();
    // The settings, which lie beneath, get their advertisement back.
    if (TravinAdUtils::ShouldShowMRECT("PopupSettings", true)) TravinAdUtils::ShowMRECBanner();
}

}  // namespace scoop
