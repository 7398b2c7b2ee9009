/*
 * Works out what the catalogue's events send. The GetParameters methods start from a base list and
 * add their own fields through With, which drops the slots left empty by If and IfText. Several of
 * them also set user properties, raise stored counts or save the last screen, so building a list
 * is not a plain read, and for a queued event it happens at the flush. Some events override Post
 * to hold back or to count, and KelvoLogRecursive then posts extra events when a stored count or a
 * level is on a configured list of milestones.
 */
#include "sdk/ads_analytics/events/event_catalogue.hpp"

#include <algorithm>
#include <array>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "platform/preferences.hpp"
#include "sdk/ads_analytics/events/analytic_tracker.hpp"
#include "sdk/ads_analytics/events/integer_dictionary.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/kernel.hpp"
#include "sdk/core/remote/remote_config_controller.hpp"
#include "sdk/core/remote/remote_config_helper.hpp"
#include "sdk/core/sdk_extensions.hpp"

namespace scoop::sdk {
namespace {

using Kelvo::LogParameters;
using platform::Prefs;
using P = ParameterEnum;

// The levels whose first classic start reports the ad revenue so far.
constexpr std::array kRevenueLevels{4, 6, 10, 15, 20, 30, 40, 50};
// Written by the screen view event and read back by the last screen view event, so both must use
// the same keys.
constexpr const char* kLastScreen = "last_screen";
constexpr const char* kLastScreenClass = "last_screen_class";

// A parameter, or the place of one that is left out.
struct Slot : std::optional<Kelvo::LogParameter> {
    Slot() = default;
    template <class Key>
    Slot(Key key, BaseLogParameter::Value content) : optional(std::in_place, key, std::move(content)) {}
};

// A function, not a branch: the slot is built even when the condition is false, so its content
// must be valid to compute either way.
Slot If(bool condition, Slot slot) { return condition ? slot : Slot(); }
Slot IfText(P key, const std::string& text) { return If(!text.empty(), {key, text}); }

// Keeps the order: the base list first, then the filled slots as written.
LogParameters With(LogParameters list, std::initializer_list<Slot> more) {
    for (const Slot& slot : more)
        if (slot) list.push_back(*slot);
    return list;
}

void SetUserProperty(UserPropertyName property, const std::string& text) {
    platform::Analytics().SetUserProperty(EnumName(property), text);
}

// Loads a fresh copy at each call; a change is kept only if the caller saves it.
IntegerSerializableDictionary2 LevelStarts() { return IntegerSerializableDictionary2::Load("dict_log_level"); }

// True once per installation for each of the revenue levels.
bool TakeRevenueReport(int levelNumber) {
    // One mark for each level, such as "log_iaa_iap_level_10". Level 10 gives true once and sets
    // its mark, while level 7 is not in the list and gives false without setting one.
    const PlayerPrefInt reported("log_iaa_iap_level_" + std::to_string(levelNumber));
    if (std::ranges::count(kRevenueLevels, levelNumber) == 0 || reported.BoolValue()) return false;
    reported.SetValue(1);
    return true;
}

// Level and mode are read now, at creation, so an event that waits in the queue keeps the values
// of the moment it was made. The event type needs the fields placement, level and mode.
template <class Event>
Event DefaultAdEvent(const std::string& where) {
    Event event;
    event.placement = where;
    event.level = Kernel::ParameterValueRetriever().LevelDisplay();
    event.mode = Kernel::ParameterValueRetriever().Mode();
    return event;
}

// The member pointer picks which list of milestones in the settings applies, and loggedKey names
// the stored list of those already handled.
void PostMilestone(PlayerPrefRemoteArrayInt FireBaseDefaultSetting::*milestones, const char* loggedKey, int count,
                   const std::string& eventName) {
    const SharedRemoteConfigController* controller = SharedRemoteConfigController::Current();
    // Without a controller the built-in default settings decide.
    const FireBaseDefaultSetting setting = controller ? controller->setting() : FireBaseDefaultSetting();
    // The list is checked first, so AddDistinct stores a count only when it is a milestone.
    if (std::ranges::count((setting.*milestones).Value(), count) > 0 && PlayerPrefListInt(loggedKey).AddDistinct(count))
        CustomKelvoLog(eventName).Post(true);
}

}  // namespace

LogParameters KelvoLogBasic::BaseLogs() const {
    const int number = ParameterLevelValue();
    // A negative level or phase counts as unset and is left out; 0 is sent.
    return With({}, {If(number >= 0, {P::level, std::to_string(number)}), If(phase >= 0, {P::phase, phase})});
}

LogParameters KelvoLogBasicMode::BaseLogs() const { return With(KelvoLogBasic::BaseLogs(), {IfText(P::mode, mode)}); }

std::string KelvoLogLevelStartEndBase::SetUserPropertyLevel() {
    // Changes the event itself, so a BaseLogs call after this one sends a phase of at least 1.
    // Level 12 with phase 0 or 1 gives "12", and with phase 3 gives "12.3".
    phase = std::max(phase, 1);
    return phase == 1 ? std::to_string(level) : fmt::format("{}.{}", level, phase);
}

LogParameters KelvoLogLevelStartEndBase::BaseLogs() const {
    return With(KelvoLogBasicMode::BaseLogs(),
                {IfText(P::continue_with, continue_with), If(continue_times > 0, {P::continue_times, continue_times}),
                 IfText(P::map_id, map_id)});
}

LogParameters KelvoLogVideoRewarded::GetParameters() {
    // Raises the stored count at each call, so the list must not be built just to look at it.
    SetUserProperty(UserPropertyName::rwd_count, std::to_string(PlayerPrefInt("KELVO_RWD_COUNT").Increase()));
    return With(BaseLogs(), {{P::placement, placement},
                             IfText(P::item_type, item_type),
                             IfText(P::item_id, item_id),
                             {P::location, location},
                             {P::screen, screen},
                             {P::current_level, current_level},
                             {P::ads_item, ads_item}});
}

void KelvoLogShowInterstitial::Post(bool logAf, int debugLog) {
    // Marked first, so that a queued copy is not counted again at the flush.
    const bool counted = std::exchange(m_Counted, true);
    KelvoEvent::Post(logAf, debugLog);
    // Resets this object but not a copy queued during the Post above, which took the flag as true.
    // The copy's flush therefore skips the count, while posting this object again counts once
    // more.
    m_Counted = false;
    if (!counted) KelvoLogRecursive::Log(*this);
}

LogParameters KelvoPaidAdClick::GetParameters() {
    return With(
        BaseLogs(),
        {{P::ad_format, EnumName(ad_format)}, {P::ad_placement, ad_placement}, {P::fb_instance_id, fb_instance_id}});
}

void KelvoLogAdsState::Post(bool logAf, int debugLog) {
    // Read at each Post: when it is off nothing is queued either, and an event already queued is
    // checked again at the flush.
    if (RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::log_ads_state)) KelvoEvent::Post(logAf, debugLog);
}

LogParameters KelvoLogAdDuration::GetParameters() {
    // Binds by position, so the order of the fields in metrics must not change.
    const auto& [duration, clicks, clickTime, bounceBack] = metrics;
    return With(KelvoEvent::GetParameters(), {{"ad_duration", duration},
                                              {"ad_click_count", clicks},
                                              If(clickTime.has_value(), {"ad_click", clickTime.value_or(0)}),
                                              If(bounceBack.has_value(), {"ad_bounce_back", bounceBack.value_or(0)}),
                                              {"medationPlatform", mediation}});
}

LogParameters KelvoLogConsent::BaseLogs() const {
    // Starts a list of its own, without level and phase.
    return {{P::status, status}, {"time_since_start", fmt::format("{}", static_cast<float>(Time::Real() * 1000))}};
}

LogParameters KelvoLogLevelStart::GetParameters() {
    if (setUserProperty) {
        // Must come before BaseLogs below, as it raises the phase that is sent.
        SetUserProperty(UserPropertyName::level, SetUserPropertyLevel());
        SetUserProperty(UserPropertyName::mode, mode);
        FireBaseController::SetUserPropertyLevel(level);
        FireBaseController::SetUserPropertyMode(mode);
    }
    IntegerSerializableDictionary2 starts = LevelStarts();
    // Other start types report the count without raising it. The raise comes before the list is
    // built, so the count sent includes this start.
    if (start_level_type == StartLevelType::New) {
        starts.Set(level, starts.Get(level) + 1);
        starts.Save();
    }
    // The mode is tested first, so that a start in another mode does not use up the level's single
    // revenue report.
    const bool withRevenue = mode == "classic" && TakeRevenueReport(level);
    return With(BaseLogs(), {{P::is_first_play, is_first_play},
                             {P::start_count, starts.Get(level)},
                             If(withRevenue, {P::total_ad_revenue, KelvoAnalyticTracker::total_ad_revenue()})});
}

void KelvoLogLevelStart::Post(bool logAf, int debugLog) {
    KelvoEvent::Post(logAf, debugLog);
    // Runs at once even if the event itself was queued; a milestone event then joins the queue
    // behind it.
    KelvoLogRecursive::Log(*this);
}

KelvoLogLevelEnd::KelvoLogLevelEnd(int levelNumber, int phaseNumber, int playTime, bool succeeded, bool isFirstPlay,
                                   std::string modeName)
    : play_time(playTime), is_first_play(isFirstPlay), success(succeeded) {
    // Assigned here because inherited fields cannot stand in the initializer list.
    level = levelNumber;
    phase = phaseNumber;
    mode = std::move(modeName);
}

LogParameters KelvoLogLevelEnd::GetParameters() {
    // Takes the count left by an earlier end and leaves this one's: a loss with 3 boosters leaves
    // 3, a win leaves 0.
    const int previous = std::exchange(prevUseBoosterCount, success ? 0 : use_booster_count);
    // The earlier count is sent only after a continue, and only if boosters were used.
    const bool continued = !continue_with.empty() && previous > 0;
    if (continued) Log::Info("Quovdd prev use booster: {}", previous);
    // Reads the count that level starts keep and does not raise it.
    return With(BaseLogs(), {{P::start_count, LevelStarts().Get(level)},
                             {P::use_booster_count, use_booster_count},
                             {P::play_time, play_time},
                             {P::move_count, move_count},
                             {P::default_time, default_time},
                             If(score != kUnset, {P::score, score}),
                             If(highest_score != kUnset, {P::highest_score, highest_score}),
                             {P::success, success},
                             {P::is_first_play, is_first_play},
                             If(!success, {P::lose_cause, lose_cause}),
                             If(continued, {P::prev_use_booster_count, previous})});
}

LogParameters KelvoLogLevelUp::GetParameters() { return With(BaseLogs(), {IfText(P::character, character)}); }

LogParameters KelvoLogPostScore::GetParameters() { return With(KelvoEvent::GetParameters(), {IfText(P::mode, mode)}); }

LogParameters KelvoLogEndFeature::GetParameters() {
    return With(KelvoEvent::GetParameters(), {{P::success, FlagText(success)}});
}

LogParameters KelvoLogSpentTime::GetParameters() {
    return With(BaseLogs(), {{P::type, type},
                             {P::name, name},
                             {P::placement, placement},
                             {P::time_msec, static_cast<float>(time_msec)},
                             {P::location, location},
                             {P::screen, screen}});
}

LogParameters KelvoLogScreenView::GetParameters() {
    // With saveLastScreen off, the stored pair stays as it was, but the user property below still
    // changes.
    if (saveLastScreen) {
        Prefs().SetString(kLastScreen, screen_name);
        Prefs().SetString(kLastScreenClass, screen_class);
    }
    SetUserProperty(UserPropertyName::last_screen, screen_name);
    return With(BaseLogs(), {{P::screen_name, screen_name}, IfText(P::screen_class, screen_class)});
}

LogParameters KelvoLogLastScreenView::GetParameters() {
    // Comes from the preferences, so it can be a screen saved in an earlier run.
    const std::string screenName = Prefs().GetString(kLastScreen);
    SetUserProperty(UserPropertyName::last_screen, screenName);
    return With(BaseLogs(), {{P::screen_name, screenName}, {P::screen_class, Prefs().GetString(kLastScreenClass)}});
}

LogParameters KelvoLogShowRate::GetParameters() {
    // Indexed by the action's number, so the order must follow the enum: 0 gives "open" and 2
    // gives "rate_now". An action past the end makes at throw.
    constexpr std::array kActions{"open", "0_star", "rate_now", "other_star", "5_star", "4_star", "close"};
    return With(BaseLogs(),
                {{P::open_by, ToLower(EnumName(open_by))}, {P::action, kActions.at(static_cast<int>(action))}});
}

LogParameters KelvoLogEarnVirtualCurrency::GetParameters() {
    // The item is the other side of the exchange: earning currency reports what was spent for it,
    // and the spending event below reports what was earned.
    return With(KelvoEvent::GetParameters(), {{P::item_type, spend_item_type},
                                              {P::item_id, spend_item_id},
                                              {P::is_first_buy, is_first_buy},
                                              {P::location, location},
                                              {P::screen, screen},
                                              {P::value_game_currency, valueGameCurrency}});
}

LogParameters KelvoLogSpendVirtualCurrency::GetParameters() {
    return With(KelvoEvent::GetParameters(), {{P::item_type, earn_item_type},
                                              {P::item_id, earn_item_id},
                                              {P::location, location},
                                              {P::screen, screen},
                                              {P::value_game_currency, valueGameCurrency}});
}

// Returned by value and not yet posted, so the caller can still change fields before Post.
KelvoLogShowInterstitial KelvoLogCreator::CreateDefaultLogInterstitial(const std::string& placement) {
    return DefaultAdEvent<KelvoLogShowInterstitial>(placement);
}

KelvoLogShowInterstitial KelvoLogCreator::CreateDefaultLogInterstitial(ParameterValue placement) {
    return CreateDefaultLogInterstitial(EnumName(placement));
}

KelvoLogVideoRewarded KelvoLogCreator::CreateDefaultLogRewarded(const std::string& placement,
                                                                const std::string& itemType, const std::string& itemId,
                                                                const std::vector<LogParameter>& extra) {
    auto event = DefaultAdEvent<KelvoLogVideoRewarded>(placement);
    event.item_type = itemType;
    event.item_id = itemId;
    // Sent after the event's own parameters and the connection type.
    event.SetExtraParameter(Convert(extra));
    return event;
}

LogParameters KelvoLogCreator::Convert(const std::vector<LogParameter>& parameters) {
    LogParameters converted;
    // Carries over the text key and the value; nothing else of the parameter is kept.
    for (const LogParameter& parameter : parameters) converted.emplace_back(parameter.stringKey, parameter.value);
    return converted;
}

void KelvoLogRecursive::Log(const KelvoLogLevelStart& levelStart) {
    // The level is padded to four digits: level 12 in mode classic gives
    // "classic_start_level_0012".
    PostMilestone(&FireBaseDefaultSetting::LogLevelStart, "start_level_logged", levelStart.level,
                  fmt::format("{}_start_level_{:04}", levelStart.mode, levelStart.level));
}

void KelvoLogRecursive::Log(const KelvoLogShowInterstitial&) {
    // Raised at each call, milestone or not, so that the count stays true when the configured list
    // changes.
    const int count = PlayerPrefInt("count_interstitial_showed").Increase();
    PostMilestone(&FireBaseDefaultSetting::LogInterstitialAdsStart, "start_interstitial_logged", count,
                  fmt::format("show_interstitial_times_{:04}", count));
}

void KelvoLogRecursive::LogPaidAd() {
    // Has a count and a logged list of its own, apart from the interstitials; the name is padded
    // to six digits, so 20 gives "paid_ad_impression_000020".
    const int count = PlayerPrefInt("count_paid_ad_showed").Increase();
    PostMilestone(&FireBaseDefaultSetting::LogPaidAd, "start_paid_ad_logged", count,
                  fmt::format("paid_ad_impression_{:06}", count));
}

}  // namespace scoop::sdk
