#pragma once

// The analytics vocabulary. What is sent is always a member's name.

#include "engine/core/named_enum.hpp"

namespace scoop::sdk {

NAMED_ENUM(EventNameEnum, app_loading, game_scene_level, show_video, video_rewarded, show_interstitial, level_start,
           remove_ads_success, remove_rewarded_ads_success, ctr_impression, paid_ad_click, level_end, level_up,
           use_booster, post_score, app_spent_time, tutorial_begin, tutorial_complete, screen_view,
           earn_virtual_currency, spend_virtual_currency, show_rate, click_icon_shortcut, click_shop,
           paid_ad_impression, cross_pro, buy_shop_item, view_shop_item, cancel_shop_item, open_shop, show_ui,
           att_status, ad_impression, gdpr_status, download_level_data, level_start_feature, level_end_feature,
           ads_state, ad_duration);

NAMED_ENUM(EventNameEnumForAf, af_ad_view, video_rewarded, show_interstitial, show_video);

NAMED_ENUM(ParameterEnum, placement, af_adrev_ad_type, log_level, value, name, level, ad_format, ad_value,
           placement_name, fb_instance_id, mode, use_booster_count, play_time, move_count, score, highest_score,
           success, lose_cause, is_first_play, character, time_msec, screen_name, screen_class, item_type, item_id,
           open_by, action, shortcut, virtual_currency_name, ad_placement, ad_source, ad_platform, total_ad_revenue,
           ad_id, step, currency, is_first_buy, spent, virtual_currency_type, amount, phase, continue_with,
           continue_times, source, millisecond, start_count, prev_use_booster_count, type, status, map_id, location,
           screen, value_game_currency, current_level, ads_item, default_time, default_move);

NAMED_ENUM(UserPropertyName, last_screen, level, mode, continue_with, rwd_count);

NAMED_ENUM(AdTypeLog, undefined, banner, interstitial, native, video, rewarded_video, rewarded, mraid, mrec, offer_wall,
           playable, more_apps, video_interstitial, medium, custom, banner_interstitial, app_open, other, native_banner,
           collapsible_banner, native_ad);

NAMED_ENUM(AdsPlatform, applovinmax, googleadmob, ironsource);

NAMED_ENUM(kelvo_log_enum, cmp_impression, cmp_user_consent, cmp_user_do_not_consent);
NAMED_ENUM(network_connect_type, none, wifi, mobile, other);
// The placements of the default interstitials.
NAMED_ENUM(ParameterValue, IntersAds, RewardedAds, ad_break);

}  // namespace scoop::sdk
