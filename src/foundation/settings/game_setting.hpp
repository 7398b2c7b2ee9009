#pragma once

#include "foundation/single_instance.hpp"

namespace scoop {

// The player's switches, loaded from the device's preferences on creation and stored there at every change.
class GameSetting : public SingleInstance<GameSetting> {
public:
    static GameSetting& getInstance();

    void Awake() override;
    // SHAKE_CAM and FPS_MODE are stored but never loaded.
    void LoadSetting();
    void SaveSetting_AnimUI(bool isOn);
    void SaveSetting_ShakeCam(bool isOn);
    void SaveSetting_Sound(bool isOn);
    void SaveSetting_Music(bool isOn);
    void SaveSetting_Vibration(bool isOn);
    void SaveSetting_FPS(int mode);
    void SaveSetting_ConfirmPurchase(bool isOn);

    bool ANIM_UI = true;
    bool SHAKE_CAM = false;
    bool SOUND = true;
    bool MUSIC = true;
    bool CONFIRM_PURCHASE = false;
    bool SHOW_TEXT_DAM = false;
    bool SHOW_IMPACT_EFFECT = false;
    bool VIBRATION = true;
    int FPS_MODE = 1;
};

}  // namespace scoop
