/*
 * Builds the fallback table for the remote configuration and the two key names that depend on
 * other classes. LoadDefaultData pairs key names with starting values, fills m_DefaultData and
 * registers it with the platform service in one call. The keys that go through TEST_PREFIX get a
 * prefix that is settled once per run, so the names registered here match the names asked for
 * later. BuildConfigs must have an instance before the version key or the config set key is built.
 */
#include "content/config/build_configs.hpp"
#include "content/config/my_firebase.hpp"
#include "platform/settings.hpp"

namespace scoop {

// Defined here and not beside its declaration because it needs MyFirebase, whose header already
// includes remote_keys.hpp.
const std::string& RemoteKeys::TEST_PREFIX() {
    // A local static is set on the first call and then kept. If the prefix could change during a
    // run, a default registered as "test_choose_reward" would no longer be found under the name
    // that a later read builds.
    static const std::string prefix = MyFirebase::GetTestPrefix();
    return prefix;
}

std::string RemoteKeys::KEY_CONFIG_SET_OVERRIDE() {
    // With CONFIG_VERSION 12 the key ends in "_12", so each config version has an override entry
    // of its own on each platform.
    return "configset_" + MyUtils::GetCurrentRuntimePlatform() + "_" +
           std::to_string(BuildConfigs::NullableInstance()->CONFIG_VERSION);
}

// Assigns the whole table, so a repeated call replaces the rows and does not add to them. Building
// the keys also fixes the test prefix if nothing has asked for it yet, so the test mode must be
// settled before this runs.
void MyFirebase::LoadDefaultData() {
    // The ad unit ids, the attribution key and the social page address are taken from the platform
    // settings, so they change without an edit to the table.
    const platform::SettingValues& settings = platform::Settings();
    // The kind of each literal matters, because the typed readers give the caller's default for a
    // value of another kind: keep 5.0 for ARENA_SCALE_HP and 5 for SYNC_MAX_RETRY.
    m_DefaultData = {
        {KEY_SERVER_MAINTAIN, 0},
        {KEY_SERVER_MAINTAIN_MSG, "Hello"},
        {KEY_APP_VERSION(), std::int64_t{BuildConfigs::NullableInstance()->CONFIG_VERSION}},
        {SHOW_BUTTON_GIFTCODE, 0},
        {SHOW_BUTTON_EVENT(), 0},
        {INTERSTITIAL_END_GAME, 0},
        {REQUEST_TIME_OUT, 15},
        {LOG_LAST_EVENT, 3},
        {UPDATE_TIME_OUT, 5},
        {AUTO_CHECK_LANGUAGE, 0},
        {LOGIN_ONLY_AGREE_TERM, 1},
        {INTER_END_GAME_EXCLUDE_ADS_COUNT, 30},
        {INTER_END_GAME_WIN_COUNT, 0},
        {INTER_END_GAME_LOSE_COUNT, 0},
        {INTER_PLAYER_LEVEL, 4},
        {FORCE_UPDATE, ""},  // The SDK reads the same key as JSON, and takes only the empty text for "no update".
        {RELOAD_AD_ALL, 1},
        {RETRY_AD_TIME, 1},
        {RETRY_AD_DELAY, 2},
        {INTERSTITIAL_END_STRIKE, 0},
        {INTERSTITIAL_END_SURVIVAL, 0},
        {LANGUAGE_ENABLE(), "en,pt"},
        {CHOOSE_REWARD(), 0},
        {OFFER_SHOW_TIME, 1},
        {SYNC_DATA_INTERVAL, 2},
        {SYNC_MAX_RETRY, 5},
        {GEAR_CACHE_BATCH_COUNT, 5},
        {POPUP_SHOP, 1},
        {POPUP_CHEST, 0},
        {APPSFLYER_KEY, settings.attributionRemoteDefaultKey},
        {MISSION_BTN_HOME, 1},
        {LOG_APPSFLYER, 0},
        {LOG_FACEBOOK, 0},
        {BTN_LEADERBOARD(), 1},
        {TIME_TUTORIAL_SKIP, 5},
        {TIME_TUTORIAL_NEXT, 0},
        {BTN_LEADERBOARD_TIME, "20/05/2020"},
        {MAP_SEGMENT(), 0},
        {OVERRIDE_SEGMENT(), ""},
        {TIME_SHOW_BANNER, 2},
        {DISABLE_POWER_REQUIRE(), 0},
        {AD_CLOSE_WAIT, 1.5},
        {AUTO_RECEIVE_REWARD, 0.1},
        {ARENA_SCALE_HP, 5.0},
        {ARENA_COMPETITOR_NORMAL, 1000},
        {ARENA_COMPETITOR_EASY, 5000},
        {ARENA_COMPETITOR_HARD, 10000},
        {SHOP_TAB, 0},
        {HOME_ADS_RUBY, 0},
        {BUY_GOLD_AD, 1},
        {POPUP_BUY_GOLD_STATUS, 0},
        {ARENA_MATCHING_POWER, 40000},
        {EQUIP_REQUIRE_LEVEL, 1},
        {BUY_MATERIAL_AD, 0},
        {REROLL_RUBY, 0},
        {CLAIM_ALL_PERK_RUBY, 0},
        {INIT_RUBY, 150},
        {INIT_GOLD, 500},
        {INIT_REVIVE, 0},
        {MAX_RE_ROLL, 3},
        {LEVEL_RE_ROLL, 1},
        {REQUIRE_ONLINE, ""},
        {SAVED_GAME_START, 0},
        {RUBY_INTER_REWARD, 5},
        {SHOP_LOCK_SHARD_TUT, "Hero"},
        {SHOP_LOCK_CHEST_TUT, "Equipment"},
        {DISABLE_EXIT_FIRST_RUN, 0},
        {DISABLE_JUM_BEFORE_TUT, 0},
        {DISABLE_TUT, 0},
        {AD_BOOST_TYPE, 1},
        {IRS_RV_WAIT, 0.3},
        {DISABLE_INTER_SDK27, 0},
        {PERK_BTN_POSITION, "right"},
        {MERCHANT_REROLL, 1},
        {KEY_FACEBOOK_URL, settings.socialPageUrl},
        {MEDIATION_TYPE, 1},
        {PERK_2ND_ANGEL, "PerkHeal"},
        {ENABLE_UI_HITTED_EFFECT, 0},
        {ATT_LOCATION, "splash"},
        {ROOM_GACHA_TYPE, 1},
        {BP_REQUIRE_INTERNET, 1},
        {ENDLESS_REQUIRE_INTERNET, 1},
        {EVENT_REQUIRE_INTERNET, 1},
        {PREDICTION_TYPE, "none"},
        {CHEST_FREE_FIRST, 0},
        {CHEST_OPEN_TYPE, 1},
        {DAILY_GIFT_X2, 0},
        {ENABLE_DAILY_GIFT, 1},
        {MAX_INTER_ID, settings.adUnitInterstitial},
        {MAX_REWARD_ID, settings.adUnitRewarded},
        {MAX_INTER_ID_IOS, settings.adUnitInterstitialIos},
        {MAX_REWARD_ID_IOS, settings.adUnitRewardedIos},
        {ENABLE_ALL_FEATURES, 0},
    };
    platform::RemoteConfig().SetDefaults(m_DefaultData);
}

}  // namespace scoop
