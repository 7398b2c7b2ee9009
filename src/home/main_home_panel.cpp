/*
 * Chooses which start controls the home screen shows and plays the scripted introduction.
 * UpdateButton picks between the one-button and the two-button holder; it runs on enable, after
 * SetActiveAll and when the collaboration is unlocked. The parts in m_AnimObject are hidden and
 * shown as a group. ShowIntro switches them off, and then IIntroSequence speaks the queued lines
 * and brings back just the control the player should press first.
 */
#include "home/main_home_panel.hpp"

#include "content/config/game_config_manager.hpp"
#include "content/config/my_firebase.hpp"
#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "engine/ui/button.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "foundation/sound/sound_manager.hpp"
#include "foundation/text/language_utils.hpp"
#include "home/buttons/feature_buttons.hpp"
#include "live/streamer/home_character_avatar.hpp"
#include "services/analytics/game_tracking.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/effects/anim_show_ui.hpp"
#include "shell/game_utils.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/popup/popup_manager.hpp"

namespace scoop {

void MainHomePanel::OnEnable() {
    UpdateButton();
    IngameNotificationCenter::DefaultCenter().AddObserver(GameEvent::ON_UNLOCK_GAME_FEATURE, this,
                                                          &MainHomePanel::OnUnlockGameFeature);
}

void MainHomePanel::OnDisable() {
    // The hub may already be gone when the panel is disabled, so instance is tested here instead
    // of going through DefaultCenter.
    if (const auto& hub = IngameNotificationCenter::instance)
        hub->RemoveObserver(GameEvent::ON_UNLOCK_GAME_FEATURE, this);
    m_FirstHandTutBtn->SetActive(false);
}

void MainHomePanel::OnUnlockGameFeature(const NotificationData& data) {
    if (AnnouncesUnlockOf(data, GameFeature::Collaboration)) UpdateButton();
}

void MainHomePanel::UpdateButton() {
    const bool collaboration = GameFeaturesUtils::IsUnlockedFeature(GameFeature::Collaboration);
    m_TwoButtonHolder->SetActive(collaboration);
    m_OneButtonHolder->SetActive(!collaboration);
    // ShowIntro switches this button off along with the other parts, so it is turned on again here
    // for the layout that holds it.
    if (!collaboration) m_BtnStart->SetActive(true);

    // A collaboration has a request of its own.
    if (!PopupManager::Instance().FindVisiblePopupById("PopupCollaboration").empty()) return;
    GameDataManager::getInstance().GenerateRecommendData();
    m_ButtonStartIcon->picture = m_ButtonStartIcon2->picture = GameUtils::GetCurrentMukbangHomeIcon();
}

void MainHomePanel::HideUI() {
    for (const auto& part : m_AnimObject)
        if (part->IsActive()) part->AnimHide();
}

void MainHomePanel::SetActiveAll() {
    // This also activates the parts of the layout not in use; their holder, set by UpdateButton,
    // keeps them out of sight.
    for (const auto& part : m_AnimObject) part->SetActive(true);
    UpdateButton();
}

void MainHomePanel::HideAllBtnLeft() {
    for (const auto& button : m_LeftBtns)
        if (!button->Get<ButtonSupermarket>()) button->SetActive(false);
}

void MainHomePanel::ShowAllBtnLeft() {
    for (const auto& button : m_LeftBtns) button->SetActive(true);
}

void MainHomePanel::OnClickSettings() { UIHeader::OnSettingsRequested()(); }

void MainHomePanel::ShowIntro() {
    for (const auto& part : m_AnimObject) part->SetActive(false);
    GameTracking::Track_FirstPlayStepInJourney("Intro");
    if (GameConfigManager::CF_UNLOCK_SUPERMARKET_FIRST) {
        DBHelper::Progress().SetUnlockedFeature(GameFeature::Supermarket);
        DBHelper::SaveGameData();
    }
    StartRoutine(IIntroSequence());
}

void MainHomePanel::QueueIntroLines() {
    const auto queue = [this](const std::string& line, void (HomeCharacterAvatar::*emote)(), const char* sound,
                              float seconds) {
        // For line "2" the text key is txt_early_game_session_2 and the wait key cf_wait_intro_2.
        // The stored lambda copies emote and sound because it outlives this call.
        dialogueQueue.push_back(
            {LanguageUtils::GetLocalizeShort("txt_early_game_session_" + line, LanguageCategory::Gameplay),
             [this, emote, sound] {
                 ((*m_Character).*emote)();
                 SoundManager::getInstance().PlaySound(AudioClip::Find(sound));
             },
             MyFirebase::GetRemoteConfigFloat("cf_wait_intro_" + line, seconds)});
    };
    dialogueQueue.clear();
    // A value above 0 replaces the three lines by the single 1_alt; 0, the default given here,
    // keeps all three.
    if (TravinFirebase_RemoteConfig::GetConfigInt("intro_one_line", 0) > 0)
        return queue("1_alt", &HomeCharacterAvatar::PlayAnimHappy, "Sound/sfx_happy_2", 5);
    queue("1", &HomeCharacterAvatar::PlayAnimOpenMouth, "Sound/sfx_cold_2", 3);
    queue("2", &HomeCharacterAvatar::PlayAnimGloating, "Sound/sfx_happy", 3);
    queue("3", &HomeCharacterAvatar::PlayAnimHappy, "Sound/sfx_happy_2", 3);
}

Routine MainHomePanel::IIntroSequence() {
    m_Character->m_CanInteract = false;
    QueueIntroLines();
    m_TextBubble->SetActive(true);
    co_await Seconds(1.5);
    co_await ProcessDialogueQueue();
    if (GameConfigManager::CF_UNLOCK_SUPERMARKET_FIRST) {
        // This part is the whole left column, which ShowIntro switched off. It comes back first,
        // and the other buttons are then hidden in the same step, with no wait between, so the
        // supermarket's stands alone.
        m_SupermarketLine->SetActive(true);
        m_FirstHandTutBtnSupermarket->SetActive(true);
        HideAllBtnLeft();
    } else {
        m_BtnStart->SetActive(true);
        m_FirstHandTutBtn->SetActive(true);
    }
    m_TextBubble->SetActive(false);
}

}  // namespace scoop
