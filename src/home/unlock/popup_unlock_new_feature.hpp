/*
 * Declares the unlock popup, whose public references are filled by its view builder and whose
 * feature and callback come through the static Show. They must be set before UpdateUI runs.
 */
#pragma once

#include "data/enums/game_feature.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class Image;
class Text;

// Presents a feature that has just been unlocked, and offers to go straight there.
class PopupUnlockNewFeature : public SingletonPopup<PopupUnlockNewFeature> {
public:
    // Shared with the registration of the view, so both use the same path.
    static constexpr char kTemplate[] = "Prefabs/UI/Tutorial/PopupUnlockNewFeature";
    static PopupUnlockNewFeature& getInstance() { return SingletonPopup::getInstance(kTemplate); }
    using SingletonPopup::Show;
    static void Show(GameFeature feature, Action onGoto);

    Ref<Text> txtFeatureName;
    Ref<Image> imgIconFeature;
    Ref<Node> m_Title, m_GoBtn, m_HomeBtn, m_AnimContainer;

    void UpdateUI();
    void OnClickGo();
    void OnClickGoHome() { Hide(); }

private:
    Routine WaitToShowTitleBtn(float timeWait);
    void ShowTitleAndButtons(bool shown);

    GameFeature gameFeature = GameFeature::None;
    // May be empty; OnClickGo checks it before the call.
    Action onClickGoto;
};

}  // namespace scoop
