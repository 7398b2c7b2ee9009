#pragma once

#include <optional>

#include "data/records/cachable_object.hpp"
#include "engine/core/date_time.hpp"

namespace scoop {

// The prices, limits, timing and look of a shop row.
struct ShopItemData {
    std::string price_unit;  // A ShopPriceUnit member name.
    float price = 0;
    std::string iap_id;
    std::string icon;
    std::string alt_price_unit;  // Applies once `max_buy` is spent.
    float alt_price = 0;
    int alt_max_buy = 0;
    int sale_time = 0;   // Minutes that a chest waits.
    int pity_count = 0;  // Every so many purchases open `pity_box`.
    std::string pity_box;
    int alt_pity_count = 0;
    std::string alt_pity_box;
    std::string first_box;  // Opened while the purchase count is 0.
    int max_buy = 0;        // 0 is unlimited.
    std::string key_type;
    int key_need = 0;
    int alt_key_need = 0;
    std::string bg_color;
    float multiple = 0;
    std::optional<DateTime> start_time;
    std::string repeat;
    std::string duration;
    int mmp = 0;  // Offers sort by it, ascending.
    int smm = 0;
    std::string ao;  // The gap before its popup may show again.
    std::string menu_icon;
    std::string bg_img;
    int strike_price = 0;
    std::string user_segment;
    std::string trigger;
    std::string condition;
    std::string offer_reward_type;
    RECORD_FIELDS(price_unit, price, iap_id, icon, alt_price_unit, alt_price, alt_max_buy, sale_time, pity_count,
                  pity_box, alt_pity_count, alt_pity_box, first_box, max_buy, key_type, key_need, alt_key_need,
                  bg_color, multiple, start_time, repeat, duration, mmp, smm, ao, menu_icon, bg_img, strike_price,
                  user_segment, trigger, condition, offer_reward_type)
};

// One entry of the shop.
struct DBShopItem {
    static constexpr TableInfo kTable{"DBShopItem", "id"};

    int id = 0;
    int version = 0;
    std::string name_code;
    std::string category;  // A ShopCategory member name.
    std::string prefab;
    std::string box;  // The gacha box that a purchase opens.
    std::string a_cond;
    std::string e_cond;
    std::string cond_type;
    ShopItemData data;
    RECORD_FIELDS(id, version, name_code, category, prefab, box, a_cond, e_cond, cond_type, data)

    std::string getId() const { return name_code; }
};

}  // namespace scoop
