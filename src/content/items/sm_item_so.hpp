#pragma once

#include <string>

#include "engine/core/named_enum.hpp"
#include "engine/core/record.hpp"

namespace scoop {

NAMED_ENUM(FoodCategory, IceCream, Dessert, Fastfood, Noodle, Bakery, Gift_Box, Premium);

// A supermarket product.
struct SMItemSO {
    std::string name_code;
    int gold_buy = 0;
    int gold_reward = 0;
    bool recommend_exclude = false;
    bool must_stand = false;
    bool is_gacha_box = false;
    FoodCategory category = FoodCategory::IceCream;
    bool need_watch_ads = false;
    RECORD_FIELDS(name_code, gold_buy, gold_reward, recommend_exclude, must_stand, is_gacha_box, category,
                  need_watch_ads)

    // gold_buy with its remote override.
    int ListPrice() const;
    // 0 for a product that is taken by watching an advertisement.
    int BasketPrice() const { return need_watch_ads ? 0 : ListPrice(); }
    // A discount of 0.2 is 20 % off. Halves go to the even neighbour.
    static int DiscountedPrice(int price, float discount);
};

// One bought product in the cart, at the price really charged.
struct SupermarketBuyData {
    std::string namecode;
    int price = 0;
    bool is_gacha_box = false;
    std::string comboId;

    bool isPartOfCombo() const { return !comboId.empty(); }
};

}  // namespace scoop
