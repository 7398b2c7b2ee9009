/*
 * Gives the names under which remote values are registered and read, so that the default table and
 * the readers cannot drift apart in spelling. Fixed names are compile-time constants, while names
 * that need the platform, the config version or the test prefix are put together on each call.
 * Prefixed is the one place where the test prefix is added, and it relies on TEST_PREFIX staying
 * the same for the whole run. The text, not the C++ name, is what the service matches, and the two
 * differ in several places. Not each name has a row in the default table, and for one without a
 * row the default passed by the caller matters.
 */
#pragma once

#include <string>

#include "foundation/utils/device_utils.hpp"

namespace scoop {

// The names of the game's registered remote keys, reached as MyFirebase::NAME. Those that depend on the platform, the
// build or the test mode are functions.
struct RemoteKeys {
    // "test_" if the test mode was on when it was first asked for.
    static const std::string& TEST_PREFIX();
    // In test mode "map_segment" becomes "test_map_segment", which lets test values sit beside the
    // live ones in the same configuration. A key that skips this function shares one value between
    // both modes.
    static std::string Prefixed(const std::string& key) { return TEST_PREFIX() + key; }

    // The prefix goes before the complete name, so the platform stays at the end:
    // "test_ad_config_" and then the platform. LoadDefaultData registers no row for it.
    static std::string KEY_ADS_CONFIG() { return Prefixed("ad_config_" + MyUtils::GetCurrentRuntimePlatform()); }
    // Defined in remote_defaults.cpp, which keeps BuildConfigs out of this widely usable header.
    static std::string KEY_CONFIG_SET_OVERRIDE();
    // Has no test prefix, so test mode reads the same store address as live play. It has no
    // default row either.
    static std::string KEY_STORE_URL() { return "appstore_url_" + MyUtils::GetCurrentRuntimePlatform(); }
    // A separate entry from KEY_APP_VERSION although the texts begin alike: this one ends in
    // "_version_code" and has no default row.
    static std::string KEY_APP_VERSION_CODE() { return MyUtils::GetCurrentRuntimePlatform() + "_version_code"; }
    // Without a row in the default table, so a reader has to cope with the value being absent.
    static std::string USER_SEGMENT_FILTER() { return Prefixed("user_segment_filter"); }
    // Its default is the build's own CONFIG_VERSION, so until another value is fetched the remote
    // version equals the running one.
    static std::string KEY_APP_VERSION() { return MyUtils::GetCurrentRuntimePlatform() + "_version"; }
    static std::string SHOW_BUTTON_EVENT() { return Prefixed("show_button_event"); }
    // One text holds the whole list, separated by commas; the default "en,pt" names two languages.
    static std::string LANGUAGE_ENABLE() { return Prefixed("language_enable"); }
    // MyFirebase::IsChooseReward reads this as a whole number and counts only values above 0 as
    // on, so the default 0 leaves it off.
    static std::string CHOOSE_REWARD() { return Prefixed("choose_reward"); }
    // Prefixed in test mode, unlike BTN_LEADERBOARD_TIME, so a test setup has to set the two under
    // differently formed names.
    static std::string BTN_LEADERBOARD() { return Prefixed("btn_leaderboard"); }
    static std::string MAP_SEGMENT() { return Prefixed("map_segment"); }
    static std::string OVERRIDE_SEGMENT() { return Prefixed("override_segment"); }
    static std::string DISABLE_POWER_REQUIRE() { return Prefixed("disable_power_require"); }

    // The names from here to CLIENT_NAME have no row in LoadDefaultData. What a caller passes as
    // its default, or its handling of an empty text, decides the outcome when the service holds no
    // value.
    static constexpr const char* KEY_APP_UPDATE_MESSAGE = "app_update_message";
    static constexpr const char* KEY_APP_POLICY_URL = "policy_url";
    static constexpr const char* KEY_APP_TOS_URL = "tos_url";
    static constexpr const char* KEY_SUPPORT_URL = "support_url";
    static constexpr const char* KEY_DISCORD_URL = "discord_url";
    static constexpr const char* KEY_SERVER_MAINTAIN_LINK = "server_maintain_link";
    static constexpr const char* KEY_API_HOST = "api_host";
    static constexpr const char* ARENA_HERO_BOT = "arena_hero_bot";
    static constexpr const char* APPLOVIN_KEY = "applovin_key";
    static constexpr const char* CLIENT_NAME = "client_name";
    // From here on each constant has a row in LoadDefaultData. When adding one, add its row there
    // too, or reads fall back to whatever each caller passes.
    static constexpr const char* KEY_SERVER_MAINTAIN = "server_maintain";
    static constexpr const char* KEY_SERVER_MAINTAIN_MSG = "server_maintain_msg";
    // The text shortens "button" to "btn" and splits "gift_code", so search the remote
    // configuration for the text and not for the constant's name.
    static constexpr const char* SHOW_BUTTON_GIFTCODE = "show_btn_gift_code";
    static constexpr const char* INTERSTITIAL_END_GAME = "interstitial_end_game";
    static constexpr const char* REQUEST_TIME_OUT = "request_time_out";
    static constexpr const char* LOG_LAST_EVENT = "log_last_event";
    static constexpr const char* UPDATE_TIME_OUT = "update_time_out";
    static constexpr const char* AUTO_CHECK_LANGUAGE = "auto_check_language";
    static constexpr const char* LOGIN_ONLY_AGREE_TERM = "login_only_agree_term";
    static constexpr const char* INTER_END_GAME_EXCLUDE_ADS_COUNT = "inter_end_game_exclude_ads_count";
    static constexpr const char* INTER_END_GAME_WIN_COUNT = "inter_end_game_win_count";
    static constexpr const char* INTER_END_GAME_LOSE_COUNT = "inter_end_game_lose_count";
    // The text begins with "inters", not "inter" as the neighbouring names do. Making it uniform
    // would cut the link to the value stored under the present name.
    static constexpr const char* INTER_PLAYER_LEVEL = "inters_player_level";
    static constexpr const char* FORCE_UPDATE = "force_update";
    static constexpr const char* RELOAD_AD_ALL = "reload_ad_all";
    static constexpr const char* RETRY_AD_TIME = "retry_ad_time";
    static constexpr const char* RETRY_AD_DELAY = "retry_ad_delay";
    static constexpr const char* INTERSTITIAL_END_STRIKE = "interstitial_end_strike";
    static constexpr const char* INTERSTITIAL_END_SURVIVAL = "interstitial_end_survival";
    static constexpr const char* OFFER_SHOW_TIME = "offer_show_time";
    static constexpr const char* SYNC_DATA_INTERVAL = "sync_data_interval";
    static constexpr const char* SYNC_MAX_RETRY = "sync_max_retry";
    static constexpr const char* GEAR_CACHE_BATCH_COUNT = "gear_cache_batch_count";
    static constexpr const char* POPUP_SHOP = "popup_shop";
    static constexpr const char* POPUP_CHEST = "popup_chest";
    static constexpr const char* APPSFLYER_KEY = "appsflyer_key";
    static constexpr const char* MISSION_BTN_HOME = "mission_btn_home";
    static constexpr const char* LOG_APPSFLYER = "log_appsflyer";
    static constexpr const char* LOG_FACEBOOK = "log_facebook";
    static constexpr const char* TIME_TUTORIAL_SKIP = "time_tutorial_skip";
    static constexpr const char* TIME_TUTORIAL_NEXT = "time_tutorial_next";
    static constexpr const char* BTN_LEADERBOARD_TIME = "btn_leaderboard_time";
    static constexpr const char* TIME_SHOW_BANNER = "time_show_banner";
    // The default is 1.5, so this has to be read as a floating number; a whole number cannot hold
    // it. The same goes for AUTO_RECEIVE_REWARD with 0.1 and IRS_RV_WAIT with 0.3.
    static constexpr const char* AD_CLOSE_WAIT = "ad_close_wait";
    static constexpr const char* AUTO_RECEIVE_REWARD = "auto_receive_reward";
    static constexpr const char* ARENA_SCALE_HP = "arena_scale_hp";
    static constexpr const char* ARENA_COMPETITOR_NORMAL = "arena_competitor_normal";
    static constexpr const char* ARENA_COMPETITOR_EASY = "arena_competitor_easy";
    static constexpr const char* ARENA_COMPETITOR_HARD = "arena_competitor_hard";
    static constexpr const char* SHOP_TAB = "shop_tab";
    static constexpr const char* HOME_ADS_RUBY = "home_ads_ruby";
    static constexpr const char* BUY_GOLD_AD = "buy_gold_ad";
    static constexpr const char* POPUP_BUY_GOLD_STATUS = "popup_buy_gold_status";
    static constexpr const char* ARENA_MATCHING_POWER = "arena_matching_power";
    static constexpr const char* EQUIP_REQUIRE_LEVEL = "equip_require_level";
    static constexpr const char* BUY_MATERIAL_AD = "buy_material_ad";
    static constexpr const char* REROLL_RUBY = "reroll_ruby";
    static constexpr const char* CLAIM_ALL_PERK_RUBY = "claim_all_perk_ruby";
    static constexpr const char* INIT_RUBY = "init_ruby";
    static constexpr const char* INIT_GOLD = "init_gold";
    static constexpr const char* INIT_REVIVE = "init_revive";
    static constexpr const char* MAX_RE_ROLL = "max_re_roll";
    static constexpr const char* LEVEL_RE_ROLL = "level_re_roll";
    static constexpr const char* REQUIRE_ONLINE = "require_online";
    // The number at the end belongs to the name. A value stored as "saved_game_start" is a
    // different entry and is not read through this constant.
    static constexpr const char* SAVED_GAME_START = "saved_game_start_15";
    static constexpr const char* RUBY_INTER_REWARD = "ruby_inter_reward";
    static constexpr const char* SHOP_LOCK_SHARD_TUT = "shop_lock_shard_tut";
    static constexpr const char* SHOP_LOCK_CHEST_TUT = "shop_lock_chest_tut";
    static constexpr const char* DISABLE_EXIT_FIRST_RUN = "disable_exit_first_run";
    // Here the text has the full word "jump" while the constant does not; only the text has to
    // agree with the service.
    static constexpr const char* DISABLE_JUM_BEFORE_TUT = "disable_jump_before_tut";
    static constexpr const char* DISABLE_TUT = "disable_tut";
    static constexpr const char* AD_BOOST_TYPE = "ad_boost_type";
    static constexpr const char* IRS_RV_WAIT = "irs_rv_wait";
    static constexpr const char* DISABLE_INTER_SDK27 = "disable_inter_sdk27";
    static constexpr const char* PERK_BTN_POSITION = "perk_btn_position";
    static constexpr const char* MERCHANT_REROLL = "merchant_reroll";
    static constexpr const char* KEY_FACEBOOK_URL = "facebook_url";
    static constexpr const char* MEDIATION_TYPE = "mediation_type";
    static constexpr const char* PERK_2ND_ANGEL = "perk_2nd_angel";
    static constexpr const char* ENABLE_UI_HITTED_EFFECT = "enable_ui_hitted_effect";
    static constexpr const char* ATT_LOCATION = "att_location";
    static constexpr const char* ROOM_GACHA_TYPE = "room_gacha_type";
    static constexpr const char* BP_REQUIRE_INTERNET = "bp_require_internet";
    static constexpr const char* ENDLESS_REQUIRE_INTERNET = "endless_require_internet";
    static constexpr const char* EVENT_REQUIRE_INTERNET = "event_require_internet";
    static constexpr const char* PREDICTION_TYPE = "prediction_type";
    static constexpr const char* CHEST_FREE_FIRST = "chest_free_first";
    static constexpr const char* CHEST_OPEN_TYPE = "chest_open_type";
    static constexpr const char* DAILY_GIFT_X2 = "daily_gift_x2";
    static constexpr const char* ENABLE_DAILY_GIFT = "enable_daily_gift";
    // The ad unit ids do not use the platform in their names. The plain and the "_ios" entries are
    // all registered on every platform, so the reader has to choose the right one.
    static constexpr const char* MAX_INTER_ID = "max_inter_id";
    static constexpr const char* MAX_REWARD_ID = "max_reward_id";
    static constexpr const char* MAX_INTER_ID_IOS = "max_inter_id_ios";
    static constexpr const char* MAX_REWARD_ID_IOS = "max_reward_id_ios";
    static constexpr const char* ENABLE_ALL_FEATURES = "enable_all_features";
};

}  // namespace scoop
