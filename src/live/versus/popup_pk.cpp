/*
 * Leads the player through the versus mode: meeting the rival, making the ice cream, then the live
 * match. Each stage is a panel that this popup switches on and off, and the panels call back here
 * to move on. The splash is a separate layer that the match controller shows and hides.
 */
#include "live/versus/popup_pk.hpp"

#include "content/game_data_manager.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/text/language_utils.hpp"
#include "live/versus/make_ice_cream_controller_pk.hpp"
#include "live/versus/match/pk_live_controller.hpp"
#include "live/versus/pk_panels.hpp"
#include "services/analytics/game_tracking.hpp"
#include "shell/dialogs/popup_message.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

// Each opening starts over at the prepare stage. ResetPopup() hides what an earlier match may have
// left on screen before ToPrepare() brings up the first panel.
void PopupPK::Show() {
    SingletonPopup::Show();
    auto& session = GameDataManager::getInstance();
    session.m_GameMode = GameEnums::GameMode::PK;
    session.m_MakeIceCreamMode = IceCreamType::Basic;
    InGameManager::MarkPlayStarted();
    GameTracking::TrackGamePlayStart();

    UIHeader::getInstance().ShowBtnSettings(false);
    ResetPopup();
    ToPrepare();
    SoundConfig::getInstance().PlayMusicSupermarket();
    UIHeader::getInstance().Show();
}

void PopupPK::ResetPopup() {
    canClickExit = true;
    m_MakeIceCreamController->SetActive(false);
    m_LiveController->SetActive(false);
    m_PreparePanel->SetActive(false);
    HidePKVsScreen();
}

void PopupPK::ToPrepare() {
    // The kitchen shows as soon as the player is ready.
    constexpr float kExpectedSeconds = 60;
    Renderer::Expect(m_MakeIceCreamController->GetNode(), kExpectedSeconds);
    m_MakeIceCreamController->SetActive(false);
    m_LiveController->SetActive(false);
    m_PreparePanel->SetActive(true);
    // Draws a new rival, so coming back to this stage changes the opponent.
    m_PreparePanel->ResetState();
}

// The prepare panel stays active behind the kitchen until ToLivePanel() switches both off.
void PopupPK::ToMakeIceCream() {
    m_MakeIceCreamController->SetActive(true);
    m_MakeIceCreamController->StartMakingIceCream();
}

void PopupPK::ToLivePanel() {
    m_PreparePanel->SetActive(false);
    m_MakeIceCreamController->SetActive(false);
    // The controller is made active before SetupPK(), which starts its routines and relies on the
    // settings read in Awake().
    m_LiveController->SetActive(true);
    m_LiveController->SetupPK();
}

void PopupPK::ShowPKVsScreen() {
    m_PKVsScreen->SetActive(true);
    m_PKVsScreen->Show();
}

void PopupPK::HidePKVsScreen() { m_PKVsScreen->SetActive(false); }

// Does nothing while canClickExit is false. Otherwise the popup closes only through the callback
// given to the message, not on the click itself.
void PopupPK::OnClickHide() {
    if (!canClickExit) return;
    const std::string title = LanguageUtils::GetLocalizeString("title_quit_pk", "Exit level?", LanguageCategory::PK);
    PopupMessage::Show(
        LanguageUtils::GetLocalizeString("msg_quit_pk", "Are you sure you want to quit?.", LanguageCategory::PK), title,
        LanguageUtils::GetLocalizeString("exit", "Exit level", LanguageCategory::Common), Guard([this] { Hide(); }));
    PopupMessage::getInstance().m_LbTitle->SetText(title);
}

}  // namespace scoop
