/*
 * Trades the home screen for a mode's popup: the enable and disable hooks hide the home UI and
 * show it again. AskToQuit leaves through the virtual Hide, so a subclass decides there what
 * quitting means. ReturnHome closes the popup, reports a play that was not done, and hands the
 * reward to the scene port last. The port is checked before each use, as there may be none.
 */
#include "shell/popup/mode_popup.hpp"

#include "content/game_data_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/render/text.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/text/language_utils.hpp"
#include "services/analytics/game_tracking.hpp"
#include "shell/dialogs/popup_message.hpp"
#include "shell/startup/game_scene_port.hpp"

namespace scoop {

void ModePopup::OnEnable() {
    if (GameScenePort::current) GameScenePort::current->HideUIHome();
}

void ModePopup::OnDisable() {
    if (GameScenePort::current) GameScenePort::current->ShowUIHome();
}

void ModePopup::AskToQuit() {
    const std::string title =
        LanguageUtils::GetLocalizeString("title_quit_supermarket", "Exit level?", LanguageCategory::Supermarket);
    PopupMessage::Show(LanguageUtils::GetLocalizeString("msg_quit_supermarket", "Any unsaved process will be lost.",
                                                        LanguageCategory::Supermarket),
                       title, LanguageUtils::GetLocalizeString("exit", "Exit level", LanguageCategory::Common),
                       Guard([this] { Hide(); }));
    PopupMessage::getInstance().m_LbTitle->SetText(title);
}

void ModePopup::ReturnHome(std::optional<BaseRewardResponse> response) {
    // Names the base's Hide outright, so a subclass's override is not run; an override that itself
    // calls ReturnHome would otherwise recurse.
    SingletonPopupBase::Hide();
    if (!InGameManager::PLAY_DONE) {
        GameTracking::Track_PlayTime(EnumName(GameDataManager::getInstance().m_GameMode), false,
                                     static_cast<int>(Time::Now() - InGameManager::TIME_START_PLAY));
    }
    if (GameScenePort::current) GameScenePort::current->ResetToMain(std::move(response));
}

}  // namespace scoop
