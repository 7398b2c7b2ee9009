#pragma once

// The analytics events, one record each. RECORD_FIELDS lists the fields that are sent under their own names, in order,
// after the parameters of the base; an event with further rules has a GetParameters of its own.

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/record.hpp"
#include "sdk/ads_analytics/ads/ad_duration_tracker.hpp"
#include "sdk/ads_analytics/events/analytic_log.hpp"

namespace scoop::sdk {

// A number that is not sent.
inline constexpr int kUnset = INT_MIN;

NAMED_ENUM(StartLevelType, New, Revive, NextPhase, SkipLevel, Restart);
NAMED_ENUM(ShowRateOpenBy, user, Auto);
NAMED_ENUM(ShowRateAction, open, star_0, rate_now, other_star, star_5, star_4, close);

// For the events that do not tell the level.
struct KelvoLogBare : BaseKelvoAnalyticLog {
    virtual Kelvo::LogParameters BaseLogs() const { return {}; }
};

struct KelvoLogBasic : KelvoLogBare {
    int level = kUnset, phase = kUnset;

    virtual std::string SetUserPropertyLevel() { return std::to_string(ParameterLevelValue()); }
    virtual int ParameterLevelValue() const { return level; }
    Kelvo::LogParameters BaseLogs() const override;
};

struct KelvoLogBasicMode : KelvoLogBasic {
    std::string mode = "classic";

    Kelvo::LogParameters BaseLogs() const override;
};

struct KelvoLogLevelStartEndBase : KelvoLogBasicMode {
    std::string continue_with, map_id;
    int continue_times = 0;

    // "12", or "12.3" from the second phase on. It raises a phase below 1 to 1.
    std::string SetUserPropertyLevel() override;
    Kelvo::LogParameters BaseLogs() const override;
};

// Gives the event Self its name, its copy for the queue and the parameters that it lists.
template <class Self, class Base, EventNameEnum kName>
struct KelvoEvent : Base {
    std::string EventName() const override { return EnumName(kName); }
    Kelvo::LogParameters GetParameters() override {
        Kelvo::LogParameters list = this->BaseLogs();
        if constexpr (Record<Self>)
            static_cast<Self*>(this)->VisitFields([&](const std::string& key, auto& v) { list.emplace_back(key, v); });
        return list;
    }

private:
    std::unique_ptr<BaseKelvoAnalyticLog> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

#define KELVO_EVENT(Class, Base, name) struct Class : KelvoEvent<Class, Base, EventNameEnum::name>

// Ads.

// Sending it counts a rewarded video.
KELVO_EVENT(KelvoLogVideoRewarded, KelvoLogBasicMode, video_rewarded) {
    std::string placement, item_type, item_id, location, screen, current_level, ads_item;
    Kelvo::LogParameters GetParameters() override;
};

// Posting it counts towards the interstitial milestones.
KELVO_EVENT(KelvoLogShowInterstitial, KelvoLogBasicMode, show_interstitial) {
    std::string placement, location, screen, current_level, ads_item;
    RECORD_FIELDS(placement, location, screen, current_level, ads_item)
    void Post(bool logAf = false, int debugLog = 0) override;

private:
    bool m_Counted = false;
};

KELVO_EVENT(KelvoPaidAdClick, KelvoLogBasicMode, paid_ad_click) {
    AdTypeLog ad_format = AdTypeLog::undefined;
    std::string ad_placement, fb_instance_id;
    Kelvo::LogParameters GetParameters() override;
};

// Posted only while the remote flag log_ads_state is on.
KELVO_EVENT(KelvoLogAdsState, KelvoLogBare, ads_state) {
    KelvoLogAdsState(std::string adsType, std::string adsState) : ads_type(adsType), ads_state(adsState) {}
    std::string ads_type, ads_state;
    RECORD_FIELDS(ads_state, ads_type)
    void Post(bool logAf = false, int debugLog = 0) override;
};

KELVO_EVENT(KelvoLogAdDuration, KelvoLogBare, ad_duration) {
    KelvoLogAdDuration(std::string platform, std::string adFormat, std::string adSource, std::string adValue,
                       AdDurationTracker::AdMetrics measured)
        : mediation(platform), format(adFormat), ad_source(adSource), ad_value(adValue), metrics(measured) {}
    std::string mediation, format, ad_source, ad_value;
    AdDurationTracker::AdMetrics metrics;
    RECORD_FIELDS(ad_source, ad_value, format)
    Kelvo::LogParameters GetParameters() override;
};

struct KelvoLogConsent : KelvoLogBare {
    std::string status;
    Kelvo::LogParameters BaseLogs() const override;
};
KELVO_EVENT(KelvoLogATT, KelvoLogConsent, att_status){};
KELVO_EVENT(KelvoLogGDPR, KelvoLogConsent, gdpr_status){};

// Levels.

// Sending it counts a new start of the level and, with setUserProperty, makes its level and mode the user's.
KELVO_EVENT(KelvoLogLevelStart, KelvoLogLevelStartEndBase, level_start) {
    bool setUserProperty = true, is_first_play = false;
    StartLevelType start_level_type = StartLevelType::New;
    Kelvo::LogParameters GetParameters() override;
    void Post(bool logAf = false, int debugLog = 0) override;
};

KELVO_EVENT(KelvoLogLevelEnd, KelvoLogLevelStartEndBase, level_end) {
    KelvoLogLevelEnd() = default;
    KelvoLogLevelEnd(int levelNumber, int phaseNumber, int playTime, bool succeeded, bool isFirstPlay,
                     std::string modeName = "classic");
    int use_booster_count = 0, play_time = 0, move_count = 0, default_time = 0, score = kUnset, highest_score = kUnset;
    bool is_first_play = false, success = false;
    std::string lose_cause;
    // The boosters of the last attempt, if that failed.
    static inline int prevUseBoosterCount = 0;
    Kelvo::LogParameters GetParameters() override;
};

KELVO_EVENT(KelvoLogLevelUp, KelvoLogBasic, level_up) {
    std::string character;
    Kelvo::LogParameters GetParameters() override;
};

KELVO_EVENT(KelvoLogUseBooster, KelvoLogBasicMode, use_booster) {
    std::string name, placement, location, screen;
    RECORD_FIELDS(name, placement, location, screen)
};

KELVO_EVENT(KelvoLogPostScore, KelvoLogBasicMode, post_score) {
    int score = 0;
    RECORD_FIELDS(score, level)
    Kelvo::LogParameters GetParameters() override;
};

KELVO_EVENT(KelvoLogStartFeature, KelvoLogBasicMode, level_start_feature) {
    int start_count = 0;
    RECORD_FIELDS(level, start_count)
};

KELVO_EVENT(KelvoLogEndFeature, KelvoLogBasicMode, level_end_feature) {
    int start_count = 0;
    bool success = false;
    RECORD_FIELDS(level, start_count)
    Kelvo::LogParameters GetParameters() override;
};

KELVO_EVENT(KelvoLogDownloadLevelData, KelvoLogBare, download_level_data) {
    std::string phase, map_id;
    RECORD_FIELDS(phase, map_id)
};

// Time and tutorials.

KELVO_EVENT(KelvoLogSpentTime, KelvoLogBasic, app_spent_time) {
    std::string type, name, placement, location, screen;
    std::int64_t time_msec = 0;
    Kelvo::LogParameters GetParameters() override;
};

template <class Self>
struct KelvoSceneTime : KelvoEvent<Self, KelvoLogBasicMode, EventNameEnum::app_spent_time> {
    std::string placement, location, screen;
    int millisecond = 0;
    RECORD_FIELDS(placement, millisecond, location, screen)
};
struct KelvoAppSpentTime : KelvoSceneTime<KelvoAppSpentTime> {};
struct KelvoCompleteSceneTime : KelvoSceneTime<KelvoCompleteSceneTime> {
    std::string EventName() const override { return "complete_scene_time"; }
};

template <EventNameEnum kName>
struct KelvoLogTutorial : KelvoEvent<KelvoLogTutorial<kName>, KelvoLogBasic, kName> {
    KelvoLogTutorial(std::string where, int stepNumber) : placement(std::move(where)), step(stepNumber) {}
    std::string placement, location, screen;
    int step;
    RECORD_FIELDS(placement, step, location, screen)
};
using KelvoLogTutorialBegin = KelvoLogTutorial<EventNameEnum::tutorial_begin>;
using KelvoLogTutorialComplete = KelvoLogTutorial<EventNameEnum::tutorial_complete>;

// Screens.

// Sending it sets the user property last_screen, and with saveLastScreen remembers the screen.
KELVO_EVENT(KelvoLogScreenView, KelvoLogBasic, screen_view) {
    std::string screen_name, screen_class;
    bool saveLastScreen = true;
    Kelvo::LogParameters GetParameters() override;
};

// Sends the remembered screen again, after an ad.
KELVO_EVENT(KelvoLogLastScreenView, KelvoLogBasic, screen_view) { Kelvo::LogParameters GetParameters() override; };

KELVO_EVENT(KelvoLogShowUi, KelvoLogBasicMode, show_ui) {
    std::string placement, action, open_by, name, location, screen;
    RECORD_FIELDS(placement, action, open_by, name, location, screen)
};

KELVO_EVENT(KelvoLogShowRate, KelvoLogBasicMode, show_rate) {
    ShowRateOpenBy open_by = ShowRateOpenBy::user;
    ShowRateAction action = ShowRateAction::open;
    Kelvo::LogParameters GetParameters() override;
};

KELVO_EVENT(KelvoLogClickIconShortcut, KelvoLogBasicMode, click_icon_shortcut) {
    explicit KelvoLogClickIconShortcut(std::string icon = {}) : shortcut(std::move(icon)) {}
    std::string shortcut, placement, location, screen;
    RECORD_FIELDS(shortcut, placement, location, screen)
};

KELVO_EVENT(KelvoLogCrossPromotion, KelvoLogBasicMode, cross_pro){};

// Currency and the shop.

KELVO_EVENT(KelvoLogEarnVirtualCurrency, KelvoLogBasicMode, earn_virtual_currency) {
    std::string virtual_currency_name, virtual_currency_type, source, placement, spend_item_type, spend_item_id,
        location, screen;
    int value = 0;
    bool is_first_buy = false;
    float valueGameCurrency = 0;
    RECORD_FIELDS(virtual_currency_name, virtual_currency_type, value, source, placement)
    Kelvo::LogParameters GetParameters() override;
};

KELVO_EVENT(KelvoLogSpendVirtualCurrency, KelvoLogBasicMode, spend_virtual_currency) {
    std::string virtual_currency_name, virtual_currency_type, placement, earn_item_type, earn_item_id, location, screen;
    int value = 0;
    float valueGameCurrency = 0;
    RECORD_FIELDS(virtual_currency_name, virtual_currency_type, value, placement)
    Kelvo::LogParameters GetParameters() override;
};

KELVO_EVENT(KelvoLogOpenShop, KelvoLogBasicMode, open_shop) {
    std::string placement, location, screen;
    RECORD_FIELDS(placement, location, screen)
};

KELVO_EVENT(KelvoLogClickShop, KelvoLogBasicMode, click_shop) {
    explicit KelvoLogClickShop(std::string clicked) : action(std::move(clicked)) {}
    std::string action;
    RECORD_FIELDS(action)
};

KELVO_EVENT(KelvoLogBuyShopItem, KelvoLogBasicMode, buy_shop_item) {
    std::string item_id, placement, item_type, currency, location, screen;
    float value = 0;
    bool is_first_buy = false;
    RECORD_FIELDS(item_id, placement, item_type, value, currency, is_first_buy, location, screen)
};

template <EventNameEnum kName>
struct KelvoLogShopItem : KelvoEvent<KelvoLogShopItem<kName>, KelvoLogBasic, kName> {
    std::string placement, item_id, item_type, location, screen;
    RECORD_FIELDS(placement, item_id, item_type, location, screen)
};
using KelvoLogViewShopItem = KelvoLogShopItem<EventNameEnum::view_shop_item>;
using KelvoLogCancelShopItem = KelvoLogShopItem<EventNameEnum::cancel_shop_item>;

#undef KELVO_EVENT

// The default ad events, with the level and the mode of the kernel's retriever.
struct KelvoLogCreator {
    static KelvoLogShowInterstitial CreateDefaultLogInterstitial(const std::string& placement);
    static KelvoLogShowInterstitial CreateDefaultLogInterstitial(ParameterValue placement);
    static KelvoLogVideoRewarded CreateDefaultLogRewarded(const std::string& placement, const std::string& itemType,
                                                          const std::string& itemId,
                                                          const std::vector<LogParameter>& extra = {});
    static Kelvo::LogParameters Convert(const std::vector<LogParameter>& parameters);
};

// Milestones: a numbered event, once per installation, when a count reaches one that the remote configuration lists.
struct KelvoLogRecursive {
    static void Log(const KelvoLogLevelStart& levelStart);
    static void Log(const KelvoLogShowInterstitial& interstitial);
    static void LogPaidAd();
};

}  // namespace scoop::sdk
