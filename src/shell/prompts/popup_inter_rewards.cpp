/*
 * Offers a ruby gift and then lets the caller go on. ShowReward stores the placement and the next
 * action before it shows the popup and fills it. ClickReceive and Close both remove the popup and
 * end in Continue, which runs that action. The button for removing advertisements leaves the popup
 * open and logs its click only once the clock is synced with the server.
 */
#include "shell/prompts/popup_inter_rewards.hpp"

#include "data/rewards/offline_logic.hpp"
#include "engine/render/text.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "platform/device.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/analytics/travin_tracking.hpp"
#include "services/analytics/travin_tracking_code.hpp"
#include "services/app/my_time_manager.hpp"
#include "services/travin_firebase_remote_config.hpp"
#include "shell/dialogs/popup_message.hpp"
#include "shell/overlay/popup_loading.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/rewards/item_reward.hpp"

namespace scoop {
namespace {

// Passes 5 as the default. An amount of 0 or less makes CanShow false.
int GiftRuby() { return TravinFirebase_RemoteConfig::GetConfigInt("ruby_inter_reward", 5); }

void LogRemoveAdsClick() { TravinTracking::LogEvent(TravinTrackingCode::remove_ads_click_popup_inter_reward); }

}  // namespace

bool PopupInterRewards::CanShow() { return GiftRuby() > 0; }

void PopupInterRewards::OnEnable() {
    // A purchase made while the popup is open takes the offer to remove advertisements off it
    // through UpdateUI.
    NotificationCenter::DefaultCenter().AddObserver(GameEvent::EVENT_BUY_REMOVE_AD, this, &PopupInterRewards::UpdateUI);
}

void PopupInterRewards::ShowReward(const std::string& placement, std::function<void(bool)> nextAction) {
    location = placement;
    actionNext = std::move(nextAction);
    Show();
    LoadReward();
    UpdateUI();
}

void PopupInterRewards::LoadReward() {
    offerData.emplace().ruby = GiftRuby();
    ItemReward::FillGrid(*rewardHolder, offerData->GetListItems());
}

void PopupInterRewards::UpdateUI() {
    const bool hasAds = !TravinAdUtils::CheckRemoveAds();
    txtBuyRemoveAdDesc->SetActive(hasAds);
    btnRemoveAd->SetActive(hasAds);
}

void PopupInterRewards::ClickReceive() {
    if (!offerData) return Close();
    // If the reward is refused, the popup stays open and the next action waits, so the player can
    // press again or close.
    if (!OfflineLogic::ReceiveInterReward(*offerData, location).success) return;
    RemovePopup();
    NotificationCenter::DefaultCenter().PostNotification(GameEvent::UPDATE_MONEY);
    UIHeader::getInstance().UpdateUI();
    Continue();
}

void PopupInterRewards::OnClickRemoveAd() {
    MyTimeManager& clock = MyTimeManager::getInstance();
    // With a synced clock the click is logged at once. Otherwise the time is loaded first, and
    // being offline or failing to load ends in the no-internet message.
    if (clock.m_IsSyncTimeWithServer) return LogRemoveAdsClick();
    if (!platform::Device().IsOnline()) return PopupMessage::ShowNoInternet();
    PopupLoading::Show("Loading");
    clock.LoadServerTime([](bool success, DateTime) {
        // The loading overlay comes down on success and failure alike, before any message is
        // shown.
        PopupLoading::Hide();
        success ? LogRemoveAdsClick() : PopupMessage::ShowNoInternet();
    });
}

void PopupInterRewards::Close() {
    RemovePopup();
    Continue();
}

void PopupInterRewards::Continue() {
    // The action gets true whether the gift was taken or declined. It is emptied first, so it runs
    // at most once for each ShowReward and may itself store a new one.
    if (const auto action = std::exchange(actionNext, {})) action(true);
}

}  // namespace scoop
