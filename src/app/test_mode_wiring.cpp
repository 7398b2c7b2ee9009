/*
 * Fills the hooks of TestPanelPort with lambdas, so that the panel can drive popups and modes
 * through the port alone.
 */
#include "app/test_mode_wiring.hpp"

#include "home/daily_login/daily_login_manager.hpp"
#include "home/daily_login/popup_daily_login.hpp"
#include "home/daily_quest/popup_daily_quest.hpp"
#include "modes/supermarket_parttime/parttime/pj_product_model.hpp"
#include "shell/test_mode/test_panel_port.hpp"

namespace scoop {

void ConnectTestPanel() {
    TestPanelPort::showDailyQuests = [] {
        // Only a popup that already exists has old state to reset.
        if (PopupDailyQuest::instance) PopupDailyQuest::instance->ResetPopup();
        PopupDailyQuest::getInstance().Show();
    };
    TestPanelPort::proceedToNextDailyLogin = [] {
        DailyLoginManager::getInstance().ProceedToNextDay();
        // The day moves on even when no popup exists to be redrawn.
        if (PopupDailyLogin::instance) PopupDailyLogin::instance->UpdateUI();
    };
    TestPanelPort::isDebugRecipeOn = [] { return PartTimeConstant::ENABLE_DEBUG_RECIPE; };
    TestPanelPort::setDebugRecipe = [](bool on) {
        PartTimeConstant::ENABLE_DEBUG_RECIPE = on;
        // Switching off clears the flag but does not lock the recipes again.
        if (on) PartTimeUtils::UnlockAllPartTimeRecipe();
    };
}

}  // namespace scoop
