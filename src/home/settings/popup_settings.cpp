/*
 * Runs the settings popup, passing each change of its three switches on to the sound and vibration
 * settings. Awake gives the switches their handlers. Show then loads the current values into them,
 * refreshes the language name and the rate button, and hands the panel to MakeRoomForAd with its
 * two possible positions.
 */
#include "home/settings/popup_settings.hpp"

#include "engine/render/text.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/settings/game_setting.hpp"
#include "foundation/sound/sound_manager.hpp"
#include "foundation/text/localization.hpp"
#include "home/settings/popup_select_language.hpp"
#include "home/settings/setting_rows.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/popup/ad_room.hpp"
#include "shell/prompts/popup_rate.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

void PopupSettings::Awake() {
    // Without the claim this object gets no handlers and does not listen for language changes.
    if (!ClaimInstance()) return;
    m_ToggleMusic->onTouch = [](bool on) {
        SoundManager::SetMusicOn(on);
        SoundManager::UpdateSoundMusicSetup();
    };
    m_ToggleSound->onTouch = [](bool on) {
        SoundManager::SetSoundOn(on);
        SoundManager::UpdateSoundMusicSetup();
    };
    // ItemSetting calls onTouch before onClick, so sound is already switched on when this plays.
    // Loading a value through SetStatus calls onTouch alone, so opening the popup stays silent.
    m_ToggleSound->onClick = [](bool on) {
        if (on) SoundManager::getInstance().PlaySound(SoundConfig::getInstance().sfx_happy);
    };
    m_ToggleVibration->onTouch = [](bool on) { GameSetting::getInstance().SaveSetting_Vibration(on); };
    m_ToggleVibration->onClick = [](bool on) {
        if (on) InGameManager::VibrateDevice();
    };
    NotificationCenter::DefaultCenter().AddObserver(GameEvent::EVENT_LOCALIZE_CHANGE, this,
                                                    &PopupSettings::OnLocalizeChange);
}

void PopupSettings::Show() {
    SingletonPopup::Show();
    // SetStatus runs onTouch as well, so opening the popup passes the values just read back to
    // their setters.
    SetupAudio();
    SetupVibration();
    UpdateUI();
    MakeRoomForAd("PopupSettings", *m_RectTransformMainPopup, *m_RectTransformPopup_PosNormal,
                  *m_RectTransformPopup_PosShowMRECBanner);
}

void PopupSettings::Hide() {
    SingletonPopup::Hide();
    TravinAdUtils::HideMRECBanner();
}

void PopupSettings::SetupAudio() {
    m_ToggleMusic->SetStatus(SoundManager::GetMusicOn());
    m_ToggleSound->SetStatus(SoundManager::GetSoundOn());
}

void PopupSettings::SetupVibration() { m_ToggleVibration->SetStatus(GameSetting::getInstance().VIBRATION); }

void PopupSettings::UpdateUI() {
    OnLocalizeChange();
    // With no configured value the default of 1 allows the button; a configured 0 hides it.
    m_RateBtn->SetActive(TravinFirebase_RemoteConfig::GetConfigInt("show_rate_btn", 1) > 0 &&
                         !PopupRate::IsShownAndClicked());
}

void PopupSettings::OnLocalizeChange() {
    txtLanguage->SetText(PopupSelectLanguage::NameOf(Localization::CurrentLanguage()));
}

void PopupSettings::OnClickSelectLanguage() {
    PopupSelectLanguage::getInstance().Show();
    TravinAdUtils::HideMRECBanner();
}

void PopupSettings::OnClickRateBtn() {
    // Show runs UpdateUI again, so coming back from the rating prompt also decides anew whether
    // the button stays.
    PopupRate::getInstance().ShowRate(Guard([this] { Show(); }));
}

}  // namespace scoop
