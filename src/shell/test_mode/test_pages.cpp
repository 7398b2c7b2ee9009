/*
 * Lets a tester edit the saved progress, try ads, send local notifications and switch debug
 * recipes, with one component for each. The game data page copies the save into its fields, and an
 * edit of a saved number travels back through Store, which parses, saves and redraws, so the field
 * ends up showing what was stored. The ads page listens for ad state changes while it is enabled
 * and reads readiness afresh on each. The notification page passes its clicks straight on, and the
 * recipe page works through TestPanelPort.
 */
#include "shell/test_mode/test_pages.hpp"

#include "content/config/game_config_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/core/log.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/text_input.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/local_notification_mgr.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/notifications/notification_key.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/text/string_utils.hpp"
#include "platform/device.hpp"
#include "services/ads/travin_ads_manager.hpp"
#include "services/segments/user_segment_manager.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/test_mode/test_panel_port.hpp"

namespace scoop {
namespace {

constexpr const char* kPlacement = "Test";
constexpr const char* kSource = "UITestAds";
// OnEnable and OnDisable both walk this list, so a name added here is subscribed and unsubscribed
// alike.
constexpr const char* kAdStateChanges[] = {NotificationKey::OnRewardedVideoStateChange,
                                           NotificationKey::OnInterstitialStateChange,
                                           NotificationKey::OnAppOpenStateChange};

void ShowReadiness(Text& label, bool ready) { label.SetText(ready ? "Ready" : "Not ready"); }

}  // namespace

void UITestGameData::Awake() {
    // The handler outlives the loop, so it keeps its own copy of the tier.
    for (const auto& [tier, toggle] : m_TierToggles)
        toggle->onValueChanged.Add(this, [this, chosen = tier](bool on) {
            // Switching a toggle off changes no country. The UpdateUI that follows marks the
            // current tier again, so exactly the tier in force stays on.
            if (on) UserSegmentManager::getInstance().SetCountryCodeByTier(chosen);
            UpdateUI();
        });
}

void UITestGameData::Show(bool isShow) {
    SetActive(isShow);
    if (isShow) UpdateUI();
}

void UITestGameData::UpdateUI() {
    m_EdtConfigTest->SetText(GamePlayerPrefs::GetString("config_test"));
    const MyUserSegment current = UserSegmentManager::getInstance().GetDefaultUserSegmentByCountry();
    // The false keeps this refresh from running the toggles' own handlers, which call UpdateUI
    // themselves.
    for (const auto& [tier, toggle] : m_TierToggles) toggle->SetOn(tier == current, false);

    const DBGameData& save = DBHelper::GameData();
    // The generic parameter lets whole and fractional numbers share one formatter.
    const auto show = [](const Ref<TextInput>& field, auto number) { field->SetText(fmt::format("{}", number)); };
    show(m_EdtLevelAcc, save.level);
    show(m_EdtEXP, save.exp);
    show(m_EdtGold, save.gold);
    show(m_EdtFollower, save.follower);
    show(m_EdtLoginDayCount, save.data.login_day_count);
    show(m_EdtAdCount, save.data.ad_rewarded_video_watched);
    show(m_EdtPremiumFoodRate, GameConfigManager::CF_PREMIUM_FOOD_RATE);
    m_LbFCMToken->SetText(save.data.fcm_token);
    // This segment is worked out from the save, while the toggles above follow the country, so the
    // two may differ.
    m_LbUserSegment->SetText(EnumName(UserSegmentManager::GetUserSegment(&save)));
}

void UITestGameData::OnClickCopyFCMToken() { platform::Device().SetClipboard(DBHelper::Progress().fcm_token); }

// The member pointer picks which number of the save to write, and its type decides the cast.
// Typing 12 for the level sets save.level to 12, saves, redraws the header and this page, and
// returns true. Text that does not parse returns false before the save is touched, and stays in
// the field as typed.
template <class Number>
bool UITestGameData::Store(const TextInput& field, Number DBGameData::*member) {
    const std::optional<int> value = StringUtils::ParseInt(field.GetText());
    if (!value) return false;
    DBGameData& save = DBHelper::GameData();
    save.*member = static_cast<Number>(*value);
    DBHelper::SaveGameData(save);
    UIHeader::getInstance().UpdateUI();
    UpdateUI();
    return true;
}

// The event goes out after Store has written the save, so observers that read the level find the
// new one. A rejected text posts nothing.
void UITestGameData::SetLevel() {
    if (Store(*m_EdtLevelAcc, &DBGameData::level))
        NotificationCenter::DefaultCenter().PostNotification(GameEvent::EVENT_LEVEL_CHANGE);
}

void UITestGameData::SetEXP() { Store(*m_EdtEXP, &DBGameData::exp); }

void UITestGameData::SetGold() { Store(*m_EdtGold, &DBGameData::gold); }

void UITestGameData::SetFollower() { Store(*m_EdtFollower, &DBGameData::follower); }

// The rate is a static of the configuration and not a member of DBGameData, so it bypasses Store
// and no save is written. UpdateUI then reads it back, and the field shows the value as narrowed
// to float.
void UITestGameData::SetPremiumFoodRate() {
    const std::optional<double> rate = StringUtils::ParseNumber(m_EdtPremiumFoodRate->GetText());
    if (!rate) return;
    GameConfigManager::CF_PREMIUM_FOOD_RATE = static_cast<float>(*rate);
    UpdateUI();
}

// Changes that came while the page was disabled were not observed, so the labels are read once
// right after subscribing.
void UITestAds::OnEnable() {
    for (const char* name : kAdStateChanges)
        NotificationCenter::DefaultCenter().AddObserver(name, this, &UITestAds::UpdateStatus);
    UpdateStatus();
}

void UITestAds::OnDisable() {
    for (const char* name : kAdStateChanges) NotificationCenter::DefaultCenter().RemoveObserver(name, this);
}

void UITestAds::UpdateStatus() {
    ShowReadiness(*m_LbRewardedAd_Status, TravinAdsManager::IsRewardedVideoReady());
    ShowReadiness(*m_LbInterstitialAd_Status, TravinAdsManager::IsInterstitialReady());
    ShowReadiness(*m_LbAppOpenAd_Status, TravinAdsManager::IsAppOpenReady());
}

// The second look catches an ad that becomes ready shortly after the click. The wait is in real
// seconds, so the game's time scale does not stretch it.
void UITestAds::UpdateStatusNowAndLater() {
    UpdateStatus();
    After(RealSeconds(3), [this] { UpdateStatus(); });
}

// Readiness is not checked here, unlike for the other two full-screen formats: the request goes to
// the manager either way. The callback just logs whether the reward was earned and grants nothing.
void UITestAds::OnClickRewardedAd() {
    const auto report = [](bool rewarded) {
        Log::Info("Test rewarded video callback: {}", rewarded ? "True" : "False");
    };
    TravinAdsManager::ShowAd_RewardedVideo(kPlacement, kPlacement, kPlacement, report, kSource);
}

void UITestAds::OnClickInterstitialAd() {
    if (TravinAdsManager::IsInterstitialReady()) {
        const auto report = [] { Log::Info("Test interstitial callback"); };
        TravinAdsManager::ShowAd_Interstitial(kPlacement, kPlacement, report, kSource);
    } else {
        Log::Info("Interstitial not ready!");
        UpdateStatusNowAndLater();
    }
}

void UITestAds::OnClickAppOpenAd() {
    // The same gate as for interstitials, but a miss is not logged and shows in the status labels
    // alone.
    if (TravinAdsManager::IsAppOpenReady())
        TravinAdsManager::ShowAd_AppOpen(kPlacement, [] { Log::Info("Test show App Open callback"); });
    else
        UpdateStatusNowAndLater();
}

void UITestAds::OnClickShowDebugger() { TravinAdsManager::ShowDebugInspector(); }

void UITestAds::ShowBanner() { TravinAdsManager::ShowAd_Banner(); }

void UITestAds::HideBanner() { TravinAdsManager::HideAd_Banner(); }

void UITestAds::ShowMRECBanner() { TravinAdsManager::ShowAd_MRECBanner(); }

void UITestAds::HideMRECBanner() { TravinAdsManager::HideAd_MRECBanner(); }

void UITestLocalNotification::OnClick_Noti_FirstSession() { LocalNotificationMgr::SendFirstSessionNotifications(); }

void UITestLocalNotification::OnClick_Noti_SessionStart() { LocalNotificationMgr::SendNotiSessionStart(true); }

void UITestLocalNotification::OnClick_Noti_DailyReward() {
    LocalNotificationMgr::getInstance().SendNoti_DailyReward(true);
}

void UIDebugPartTime::Awake() {
    m_ToggleShowDebugRecipe->onValueChanged.Add(this, [](bool on) {
        TestPanelPort::setDebugRecipe(on);
        // Switching on unlocks the recipes in memory, and this save is what keeps them. Switching
        // off has nothing to store.
        if (on) DBHelper::SaveGameData(DBHelper::GameData());
    });
}

// Read again at each enabling, silently, so the toggle follows the mode without setting it. The
// port must be connected by then, since calling an empty std::function throws.
void UIDebugPartTime::OnEnable() { m_ToggleShowDebugRecipe->SetOn(TestPanelPort::isDebugRecipeOn(), false); }

}  // namespace scoop
