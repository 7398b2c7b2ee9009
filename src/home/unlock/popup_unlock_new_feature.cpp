/*
 * Fills the unlock popup for one feature, with an animated presentation if there is one and a
 * plain icon otherwise. The static Show opens the popup, stores the feature and then calls
 * UpdateUI, which reads it.
 */
#include "home/unlock/popup_unlock_new_feature.hpp"

#include "content/game_features_utils.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "foundation/utils/node_utils.hpp"
#include "home/unlock/anim_unlock.hpp"
#include "services/analytics/game_tracking.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

void PopupUnlockNewFeature::Show(GameFeature feature, Action onGoto) {
    PopupUnlockNewFeature& popup = getInstance();
    popup.Show();
    popup.gameFeature = feature;
    popup.onClickGoto = std::move(onGoto);
    popup.UpdateUI();
    if (feature == GameFeature::Lunch) GameTracking::Track_FirstPlayStepInJourney("Unlock_Lunch");
    if (feature == GameFeature::Supermarket) GameTracking::Track_FirstPlayStepInJourney("Unlock_SM");
}

void PopupUnlockNewFeature::UpdateUI() {
    // The popup may be shown for one feature after another, so the previous presentation has to go
    // first.
    MyUtils::RemoveAllChildrenObject(*m_AnimContainer);
    const Template presentation = GameFeaturesUtils::GetFeatureAnim(gameFeature);
    // A presentation plays alone at first: title and buttons follow after its m_AppearTime, 2
    // seconds by default. With an icon they show at once.
    ShowTitleAndButtons(!presentation);
    imgIconFeature->SetActive(!presentation);
    if (presentation) {
        const auto& animation = presentation.Instantiate<AnimUnlock>(m_AnimContainer.Get());
        MyUtils::Stretch(animation.GetNode());
        StartRoutine(WaitToShowTitleBtn(animation.m_AppearTime));
    } else {
        imgIconFeature->picture = GameFeaturesUtils::GetFeatureImage(gameFeature);
    }
    txtFeatureName->SetText(GameFeaturesUtils::GetFeatureName(gameFeature));
    SoundConfig::getInstance().PlaySoundSuccess();
}

Routine PopupUnlockNewFeature::WaitToShowTitleBtn(float timeWait) {
    co_await Seconds(timeWait);
    ShowTitleAndButtons(true);
}

void PopupUnlockNewFeature::ShowTitleAndButtons(bool shown) {
    for (const Ref<Node>& part : {m_Title, m_GoBtn, m_HomeBtn}) part->SetActive(shown);
}

void PopupUnlockNewFeature::OnClickGo() {
    GameFeaturesUtils::GoToFeature(gameFeature);
    // Runs only for the way to the feature; OnClickGoHome just hides the popup.
    if (onClickGoto) onClickGoto();
    Hide();
}

}  // namespace scoop
