/*
 * Reads the saved name into the field on opening and writes a changed one back. ClickRename ends
 * in a toast, a save or a plain close.
 */
#include "home/profile/popup_rename.hpp"

#include "data/db_helper.hpp"
#include "engine/ui/text_input.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/notifications/notification_key.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/string_utils.hpp"
#include "shell/overlay/toast.hpp"

namespace scoop {

void PopupRename::Show() {
    SingletonPopup::Show();
    originalName = DBHelper::GetPlayer()->username;
    txtName->SetText(originalName);
}

void PopupRename::ClickRename() {
    const std::string name = txtName->GetText();
    // A length of 16 passes; at 17 the popup stays open with the text as typed.
    if (StringUtils::Length(name) > kLongestName)
        return Toast::getInstance().showToast(
            LanguageUtils::GetLocalizeString("player_name_too_long", "Player name is too long",
                                             LanguageCategory::Profile),
            2);
    if (!name.empty() && name != originalName) {
        const auto player = DBHelper::GetPlayer();
        // Stored and saved before the message is posted, because its observers read the name from
        // DBHelper again.
        player->username = name;
        DBHelper::SavePlayer(player);
        NotificationCenter::DefaultCenter().PostNotification(NotificationKey::OnChangeUsername);
    }
    Hide();
}

}  // namespace scoop
