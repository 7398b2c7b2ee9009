#pragma once

#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class ItemSetting;
class Text;

// Music, sound, vibration, the language and the request for a rating. Every change takes effect and is stored at once.
class PopupSettings : public SingletonPopup<PopupSettings> {
public:
    static PopupSettings& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Popup/PopupSettings"); }

    Ref<Text> txtLanguage;
    Ref<ItemSetting> m_ToggleSound, m_ToggleMusic, m_ToggleVibration;
    Ref<Node> m_RateBtn;
    Ref<Node> m_RectTransformMainPopup, m_RectTransformPopup_PosNormal, m_RectTransformPopup_PosShowMRECBanner;

    void Show() override;
    void Hide() override;
    void SetupAudio();
    void SetupVibration();
    void UpdateUI();
    void OnLocalizeChange();
    void OnClickSelectLanguage();
    void OnClickRateBtn();

    void Awake() override;
};

}  // namespace scoop
