/*
 * Keeps a home button in step with the player's level and its feature's lock. Awake subscribes to
 * the events; they and OnEnable then lead to UpdateUI for visibility and greying, or to
 * UpdateNotice for the badge. m_HiddenByLevel lets an inactive button tell being below its level
 * from being hidden for another reason.
 */
#include "home/buttons/home_feature_button.hpp"

#include "data/db_helper.hpp"
#include "foundation/notifications/ingame_notification_center.hpp"
#include "foundation/utils/node_utils.hpp"
#include "services/analytics/my_partner_sdk.hpp"
#include "shell/kit/buttons.hpp"
#include "shell/overlay/toast.hpp"

namespace scoop {

bool AnnouncesUnlockOf(const NotificationData& data, GameFeature feature) {
    const auto* name = data.Find<std::string>(GameEventParams::GAME_FEATURE_NAME);
    return name && *name == EnumName(feature);
}

void HomeFeatureButton::Awake() {
    if (!button) button = GetNode().Require<Button>();
    if (!image) image = GetNode();
    button->onClick.Add(this, &HomeFeatureButton::OnClick);

    auto& hub = IngameNotificationCenter::DefaultCenter();
    hub.AddObserver(GameEvent::EVENT_LEVEL_CHANGE, this, &HomeFeatureButton::OnLevelChange);
    hub.AddObserver(GameEvent::ON_UNLOCK_GAME_FEATURE, this, &HomeFeatureButton::OnUnlockGameFeature);
    hub.AddObserver(GameEvent::POPUP_HIDE, this, &HomeFeatureButton::OnPopupHide);
}

void HomeFeatureButton::OnEnable() {
    UpdateUI();
    UpdateNotice();
}

void HomeFeatureButton::OnLevelChange() {
    // A button hidden for another reason, as ButtonDailyLogin is once its calendar is full, is not
    // brought back here.
    if (IsActive() || m_HiddenByLevel) UpdateUI();
}

void HomeFeatureButton::OnUnlockGameFeature(const NotificationData& data) {
    if (AnnouncesUnlockOf(data, gameFeature)) OnLevelChange();
}

void HomeFeatureButton::OnPopupHide() {
    if (IsActive()) UpdateNotice();
}

void HomeFeatureButton::UpdateUI() {
    // With a show level of 5, level 4 hides the button and level 5 shows it.
    m_HiddenByLevel = DBHelper::GameData().level < GameFeaturesUtils::GetShowFeatureButtonLevel(gameFeature);
    if (m_HiddenByLevel) return Hide();
    Show();
    UpdateLook();
    OnUnlockedState(IsUnlocked());
}

void HomeFeatureButton::UpdateLook() {
    kit::SetGreyed(image, !IsUnlocked());
    if (m_LockMark) m_LockMark->SetActive(!IsUnlocked());
}

void HomeFeatureButton::UpdateNotice() {
    // The lock is tested first, so the && keeps HasNotice from running for a locked feature.
    RunCallback("a feature's badge", [this] { MyUtils::ShowNoticeOnObject(&GetNode(), IsUnlocked() && HasNotice()); });
}

void HomeFeatureButton::OnClick() {
    // A locked tap returns here, so it neither opens the feature nor is logged. Subclasses that
    // turn ChecksLock off open even when locked.
    if (ChecksLock() && !IsUnlocked())
        return Toast::getInstance().showToast(GameFeaturesUtils::GetUnlockConditionMessage(gameFeature), 2);
    Open();
    MyPartnerSDK::LogClickIcon("Button" + EnumName(gameFeature), "HomeFeatureButton");
}

}  // namespace scoop
