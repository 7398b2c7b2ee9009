/*
 * Turns a player into a tester, either through a matching code or straight away when test or cheat
 * mode is on. The flag is saved before the message appears, so it holds even if the player never
 * presses the button.
 */
#include "shell/test_mode/popup_gift_code.hpp"

#include "data/db_helper.hpp"
#include "engine/ui/text_input.hpp"
#include "foundation/application_config.hpp"
#include "foundation/call_func_delay.hpp"
#include "platform/settings.hpp"
#include "shell/dialogs/popup_message.hpp"
#include "shell/test_mode/ui_test_game.hpp"

namespace scoop {

void PopupGiftCode::Show() {
    SingletonPopup::Show();
    if (ApplicationConfig::TEST_MODE || ApplicationConfig::CHEAT_MODE) OpenTestMode();
}

void PopupGiftCode::ClickRedeem() {
    const std::string& code = platform::Settings().testerCode;
    // An unset code is refused first; otherwise an empty field would match it.
    if (!code.empty() && txtName->GetText() == code)
        OpenTestMode();
    else
        PopupMessage::Show("Ehe", "");
}

void PopupGiftCode::OpenTestMode() {
    DBHelper::Progress().is_tester = 1;
    DBHelper::SaveGameData(DBHelper::GameData());
    const auto enter = [this] {
        UITestGame& panel = UITestGame::getInstance();
        panel.Show();
        // Guarded by the panel, not by this popup, which hides on the next line.
        CallFuncDelay::CallFunc(1, true, panel.Guard([&panel] { panel.Expand(); }));
        Hide();
    };
    PopupMessage::Show("You have became a tester! Click version label to enable test mode.", "", "Enter Test UI",
                       Guard(enter));
}

}  // namespace scoop
