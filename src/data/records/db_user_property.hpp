#pragma once

#include <cstdint>
#include <optional>

#include "data/enums/game_feature.hpp"
#include "data/enums/my_user_segment.hpp"
#include "data/enums/part_time_enums.hpp"
#include "data/records/nullable_text.hpp"
#include "data/records/offer_data.hpp"
#include "engine/core/date_time.hpp"

namespace scoop {

// How far one quest has come. The save calls the two members "Item1" and "Item2".
struct QuestProgress {
    int progress = 0;
    bool claimed = false;

    template <class Visitor>
    void VisitFields(Visitor&& visit) {
        visit("Item1", progress);
        visit("Item2", claimed);
    }
    bool operator==(const QuestProgress&) const = default;
};

// Today's sale and combo shelves of the supermarket; absent until they are first drawn.
struct SMSaleCombo {
    std::optional<std::vector<std::string>> sale_item_name_codes;
    std::optional<std::vector<std::string>> combo_name_codes;
    RECORD_FIELDS(sale_item_name_codes, combo_name_codes)
};

// Today's offer of one daily-shop row.
struct ShopDailyItem {
    std::string name_code;
    OfferData reward_data;
    int item_count = 0;
    int buy_count = 0;
    float sale = 0;
    RECORD_FIELDS(name_code, reward_data, item_count, buy_count, sale)
};

// The value last recorded for each limited-offer trigger.
struct LimitedOfferUserData {
    TextMap<std::string> trigger_limited_offer;
    RECORD_FIELDS(trigger_limited_offer)
};

struct DataAdRewards {
    int current_level = 1;
    int ad_watched_today = 0;
    int current_level_big_reward = 1;
    RECORD_FIELDS(current_level, ad_watched_today, current_level_big_reward)
};

// The progress record: all that the game remembers of a player besides currencies and level. Its JSON is the save
// format and what the server receives, so the names, their spelling and their order are fixed.
struct DBUserProperty {
    std::string fcm_token;
    NullableText login_provider;
    int login_day_count = 0;
    DateTime last_login = Yesterday();
    int is_tester = 0;
    std::string user_segment;

    // Spending and advertisements. The "to_show" counters start again whenever the remove-ads offer appears.
    std::int64_t ruby_spent = 0;
    std::int64_t gold_spent = 0;
    int skip_ads_token = 0;
    int ad_rewarded_video_watched = 0;
    int ad_rewarded_video_watched_to_show_remove_ad = 0;
    int total_remove_ads_show = 0;
    int ad_inter_watched = 0;
    int ad_inter_watched_to_show_remove_ad = 0;
    int ad_app_open_watched = 0;
    float usd_spent = 0;
    int purchase_count = 0;

    // Plays and awards.
    int session_count = 0;
    std::vector<std::string> award_earned;
    TextMap<int> award_variable;  // By GameAchievementVariable name.
    int game_start_count = 0;
    int game_complete_count = 0;
    int game_win_count = 0;
    int game_lose_count = 0;
    int count_seri_lose = 0;
    int count_seri_win = 0;

    // What the user segments read.
    int count_win_after_purchase = -1;
    int count_win_after_purchase_10_usd = -1;
    float rev_ad_video_D3 = 0;
    float rev_ad_video_D7 = 0;
    float rev_ad_video_all = 0;
    int count_ad_video_D3 = 0;
    int count_ad_video_D7 = 0;
    float rev_ad_inter_D3 = 0;
    float rev_ad_inter_D7 = 0;
    float rev_ad_inter_all = 0;
    int count_ad_inter_D3 = 0;
    int count_ad_inter_D7 = 0;
    float rev_ad_banner_D3 = 0;
    float rev_ad_banner_D7 = 0;
    float rev_ad_banner_all = 0;
    int count_ad_banner_D3 = 0;
    int count_ad_banner_D7 = 0;
    float rev_iap_D3 = 0;
    float rev_iap_D7 = 0;
    int count_iap_D3 = 0;
    int count_iap_D7 = 0;

    int achievement_level = 1;  // The id of the follower milestone last reached.
    DateTime init_time;
    std::optional<TextMap<std::string>> user_property;  // Reached through UserData.
    TextMap<int> deco_ads_counter;                      // By "<DecoItemType>_<name code>".
    TextMap<int> play_ice_cream_mode_count;             // By IceCreamType or GameMode name.
    TextMap<std::vector<int>> item_unlocked;            // Owned indexes by decoration kind or material category.
    NullableText last_mode_play;

    // Shop, chests and offers, by name code.
    TextMap<int> chest_world_cooldown;
    TextMap<DateTime> chest_time;
    TextMap<DateTime> offer_time;
    TextMap<DateTime> offer_popup_time;
    TextMap<int> shop_buy;

    TextMap<int> list_features_unlock;
    TextMap<int> daily_ads_counter;
    TextMap<std::string> pet_rename;
    TextMap<DateTime> pet_adopt_date;
    LimitedOfferUserData limited_offer_data;
    TextMap<int> pk_buff_count;  // By PKBuffType name.

    // The decorations in use: skin and pet by name code, the others by index.
    NullableText current_skin;
    int current_food = 1;
    int current_table = 1;
    int current_wall = 1;
    NullableText current_pet;

    // Lunch. Foods go by LunchFoodNamecode name.
    int lunch_point = 0;
    NullableText current_lunch_goal;
    std::vector<std::string> unlocked_lunch;
    std::vector<std::string> lunch_food_to_be_unlock;

    // The part-time job. The last two go by PJCookingMethod name: each fridge's stock, and the day it was drawn.
    int pj_play_times = 0;
    TextMap<bool> pj_unlocked_ingredients;
    TextMap<bool> pj_recipes;
    TextMap<std::vector<std::string>> pj_supermarket_items_v2;
    TextMap<DateTime> pj_suppermarket_times;

    // What starts again each day. Its feature resets it on finding that the stored date is not today.
    TextMap<ShopDailyItem> shop_daily_item;
    int daily_login_count = 0;
    DateTime daily_login_last_claim = Yesterday();
    TextMap<QuestProgress> daily_quest;
    DateTime daily_quest_time = Yesterday();
    bool daily_quest_reward_claimed = false;
    std::string current_accumulated_quest;
    TextMap<QuestProgress> daily_quest_accumulated;
    int lucky_wheel_spin_count = 0;
    DateTime lucky_wheel_last_spin = Yesterday();
    DateTime supermarket_time = Yesterday();
    int supermarket_crane_play_count = 0;
    int supermarket_crane_play_count_today = 0;
    int supermarket_gacha_play_count = 0;
    int supermarket_gacha_play_count_today = 0;
    int play_make_milk_tea = 0;
    SMSaleCombo supermarket_sale_combo;

    RECORD_FIELDS(fcm_token, login_provider, login_day_count, last_login, is_tester, user_segment, ruby_spent,
                  gold_spent, skip_ads_token, ad_rewarded_video_watched, ad_rewarded_video_watched_to_show_remove_ad,
                  total_remove_ads_show, ad_inter_watched, ad_inter_watched_to_show_remove_ad, ad_app_open_watched,
                  usd_spent, purchase_count, session_count, award_earned, award_variable, game_start_count,
                  game_complete_count, game_win_count, game_lose_count, count_seri_lose, count_seri_win,
                  count_win_after_purchase, count_win_after_purchase_10_usd, rev_ad_video_D3, rev_ad_video_D7,
                  rev_ad_video_all, count_ad_video_D3, count_ad_video_D7, rev_ad_inter_D3, rev_ad_inter_D7,
                  rev_ad_inter_all, count_ad_inter_D3, count_ad_inter_D7, rev_ad_banner_D3, rev_ad_banner_D7,
                  rev_ad_banner_all, count_ad_banner_D3, count_ad_banner_D7, rev_iap_D3, rev_iap_D7, count_iap_D3,
                  count_iap_D7, achievement_level, init_time, user_property, deco_ads_counter,
                  play_ice_cream_mode_count, item_unlocked, last_mode_play, chest_world_cooldown, chest_time,
                  offer_time, offer_popup_time, shop_buy, list_features_unlock, daily_ads_counter, pet_rename,
                  pet_adopt_date, limited_offer_data, pk_buff_count, current_skin, current_food, current_table,
                  current_wall, current_pet, lunch_point, current_lunch_goal, unlocked_lunch, lunch_food_to_be_unlock,
                  pj_play_times, pj_unlocked_ingredients, pj_recipes, pj_supermarket_items_v2, pj_suppermarket_times,
                  shop_daily_item, daily_login_count, daily_login_last_claim, daily_quest, daily_quest_time,
                  daily_quest_reward_claimed, current_accumulated_quest, daily_quest_accumulated,
                  lucky_wheel_spin_count, lucky_wheel_last_spin, supermarket_time, supermarket_crane_play_count,
                  supermarket_crane_play_count_today, supermarket_gacha_play_count, supermarket_gacha_play_count_today,
                  play_make_milk_tea, supermarket_sale_combo)

    void ResetDailyAdsCounter() { daily_ads_counter.clear(); }
    void ResetPurchaseData();

    MyUserSegment GetUserSegement() const;
    void SetUserSegment(MyUserSegment segment);

    // An ingredient is unlocked by its key alone, a recipe by its value.
    bool IsUnlockPJIngredient(PJIngredient ingredient) const;
    void SetUnlockPJIngredient(PJIngredient ingredient);
    bool IsUnlockPJRecipe(PJProduct product) const;
    void SetUnlockPJRecipe(PJProduct product);
    bool IsUnlockedFeature(GameFeature gameFeature) const;
    void SetUnlockedFeature(GameFeature gameFeature);

    void SaveShopDailyItem(const std::string& name_code, const ShopDailyItem& item);
    // The stored offer, which is drawn and saved first if there is none; null when no shop row has the name code.
    ShopDailyItem* GetShopDailyItem(const std::string& name_code);
    void ClearShopDaily() { shop_daily_item.clear(); }

private:
    static DateTime Yesterday() { return DateTime::Today().AddDays(-1); }
};

}  // namespace scoop
