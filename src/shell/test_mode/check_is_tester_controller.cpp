/*
 * Turns taps on an avatar and a label into ways to the test tools. The avatar toggles the panel
 * for testers, while the label counts taps.
 */
#include "shell/test_mode/check_is_tester_controller.hpp"

#include "foundation/application_config.hpp"
#include "shell/game_utils.hpp"
#include "shell/test_mode/popup_gift_code.hpp"
#include "shell/test_mode/ui_test_game.hpp"

namespace scoop {

void CheckIsTesterController::OnClickAva() {
    if (!GameUtils::IsTester()) return;
    ResetCountClick();
    ApplicationConfig::CHEAT_MODE = true;
    UITestGame& panel = UITestGame::getInstance();
    if (panel.IsActive()) {
        panel.Hide();
    } else {
        panel.Show();
        panel.Expand();
    }
    // Replaces the earlier wait, so the count is cleared two seconds after the last avatar tap.
    m_ResetWait.Stop();
    m_ResetWait = After(Seconds(2), [this] { ResetCountClick(); });
}

void CheckIsTesterController::OnClickText() {
    constexpr int kTapsToOpen = 3;
    if (++m_CountClickAva < kTapsToOpen) return;
    PopupGiftCode::getInstance().Show();
    ResetCountClick();
}

}  // namespace scoop
