/*
 * Shows what an award requires and how far the player is, then leads to the feature where it is
 * earned. ShowWithMsg opens the popup and fills it, and the model it stores is what OnClickGoto
 * acts on later. For an award without a target feature the button merely closes the guide and the
 * profile.
 */
#include "home/awards/popup_award_guide.hpp"

#include "content/game_data_manager.hpp"
#include "content/game_features_utils.hpp"
#include "engine/render/text.hpp"
#include "foundation/text/language_utils.hpp"
#include "home/awards/award_item.hpp"
#include "home/market_guide.hpp"
#include "home/profile/popup_profile.hpp"
#include "shell/popup/ad_room.hpp"
#include "shell/popup/popup_manager.hpp"

namespace scoop {

void PopupAwardGuide::Show() {
    Popup::Show();
    MakeRoomForAd("PopupAwardGuide", *m_RectTransformMainPopup, *m_RectTransformPopup_PosNormal,
                  *m_RectTransformPopup_PosShowMRECBanner);
    PopupManager::Instance().AnnounceShow(GetNode());
}

void PopupAwardGuide::ShowWithMsg(const std::string& awardNamecode) {
    Show();
    m_CurrentAwardModel = GameDataManager::GetAwardDataModel(awardNamecode);
    // Title and message need only the namecode, so they are set even when the lookup finds no
    // model.
    m_LbTitle->SetText(AwardName(awardNamecode));
    m_LbMsg->SetText(LanguageUtils::GetLocalizeShort("require_" + awardNamecode, LanguageCategory::Award));
    if (!m_CurrentAwardModel) return;
    const AwardItemGridModel state = AwardItemGridModel::Of(*m_CurrentAwardModel);
    m_LbProgress->SetText(AwardItem::ProgressText(*m_CurrentAwardModel, state.currentScore));
    if (m_AwardItem) m_AwardItem->UpdateUI(m_CurrentAwardModel, state.m_HaveAward, state.currentScore);
}

void PopupAwardGuide::OnClickGoto() {
    const AwardDataModel* award = m_CurrentAwardModel;
    if (!award || award->targetFeature == GameFeature::None) return LeaveProfile();
    // The guide and the profile close inside the callback, so they stay up until GoToFeature runs
    // it.
    GameFeaturesUtils::GoToFeature(award->targetFeature, [this, award] {
        LeaveProfile();
        // Both tests are needed: other quests that lead to the supermarket get no guide to a
        // shelf.
        if (award->targetFeature == GameFeature::Supermarket && award->questType == GameAchievementVariable::Crane)
            GuideToShelf(MarketSight::Crane);
    });
}

void PopupAwardGuide::LeaveProfile() {
    Dismiss();
    if (PopupProfile::instance) PopupProfile::instance->Hide();
}

}  // namespace scoop
