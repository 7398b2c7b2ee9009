/*
 * Keeps the player's switches as fields of one shared component and mirrors their changes in the
 * device's preferences. Creation claims the instance and then reads the stored values. After that
 * callers read the fields directly, and each SaveSetting method goes through Store, which updates
 * the field and the preference together. The name given to Store must be the one that LoadSetting
 * reads, because the key is built from it.
 */
#include "foundation/settings/game_setting.hpp"

#include "foundation/settings/game_player_prefs.hpp"

namespace scoop {

namespace {

std::string KeyOf(const std::string& name) { return "setting_" + name; }

// The bool default becomes 1 or 0 on its way into GetInt, so a missing key gives that default
// back.
bool LoadSwitch(const std::string& name, bool defaultValue) {
    return GamePlayerPrefs::GetInt(KeyOf(name), defaultValue) > 0;
}

template <class Value>
void Store(const std::string& name, Value& field, Value value) {
    field = value;
    GamePlayerPrefs::SetInt(KeyOf(name), value);
}

}  // namespace

GameSetting& GameSetting::getInstance() { return FindOrCreate("GameSetting"); }

void GameSetting::Awake() {
    if (ClaimInstance()) LoadSetting();
}

void GameSetting::LoadSetting() {
    ANIM_UI = LoadSwitch("ANIM_UI", true);
    SOUND = LoadSwitch("SOUND", true);
    MUSIC = LoadSwitch("MUSIC", true);
    VIBRATION = LoadSwitch("VIBRATION", true);
    SHOW_TEXT_DAM = LoadSwitch("SHOW_TEXT_DAM", true);
    SHOW_IMPACT_EFFECT = LoadSwitch("SHOW_IMPACT_EFFECT", true);
    CONFIRM_PURCHASE = LoadSwitch("CONFIRM_PURCHASE", false);
}

void GameSetting::SaveSetting_AnimUI(bool isOn) { Store("ANIM_UI", ANIM_UI, isOn); }
void GameSetting::SaveSetting_ShakeCam(bool isOn) { Store("SHAKE_CAM", SHAKE_CAM, isOn); }
void GameSetting::SaveSetting_Sound(bool isOn) { Store("SOUND", SOUND, isOn); }
void GameSetting::SaveSetting_Music(bool isOn) { Store("MUSIC", MUSIC, isOn); }
void GameSetting::SaveSetting_Vibration(bool isOn) { Store("VIBRATION", VIBRATION, isOn); }
void GameSetting::SaveSetting_FPS(int mode) { Store("FPS_MODE", FPS_MODE, mode); }
void GameSetting::SaveSetting_ConfirmPurchase(bool isOn) { Store("CONFIRM_PURCHASE", CONFIRM_PURCHASE, isOn); }

}  // namespace scoop
