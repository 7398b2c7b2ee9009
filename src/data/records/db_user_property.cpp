/*
 * Gives typed access to the progress record: enum members are turned into their names, which serve
 * as map keys or stored text. The changes are made in memory only. The daily shop is the one part
 * that looks outside the record, for the row from which it draws an offer.
 */
#include "data/records/db_user_property.hpp"

#include "data/db_helper.hpp"
#include "data/rewards/shop_rules.hpp"

namespace scoop {

// The advertisement figures, the gold and ruby spent and the counts of wins after a purchase are
// kept.
void DBUserProperty::ResetPurchaseData() {
    offer_popup_time.clear();
    offer_time.clear();
    shop_buy.clear();
    usd_spent = rev_iap_D3 = rev_iap_D7 = 0;
    purchase_count = count_iap_D3 = count_iap_D7 = 0;
}

MyUserSegment DBUserProperty::GetUserSegement() const {
    // Stored text that matches no member reads as Unknow instead of failing.
    return ParseEnum<MyUserSegment>(user_segment).value_or(MyUserSegment::Unknow);
}

void DBUserProperty::SetUserSegment(MyUserSegment segment) { user_segment = EnumName(segment); }

bool DBUserProperty::IsUnlockPJIngredient(PJIngredient ingredient) const {
    return pj_unlocked_ingredients.contains(EnumName(ingredient));
}

void DBUserProperty::SetUnlockPJIngredient(PJIngredient ingredient) {
    pj_unlocked_ingredients[EnumName(ingredient)] = true;
}

bool DBUserProperty::IsUnlockPJRecipe(PJProduct product) const { return pj_recipes.Get(EnumName(product)); }

void DBUserProperty::SetUnlockPJRecipe(PJProduct product) { pj_recipes[EnumName(product)] = true; }

bool DBUserProperty::IsUnlockedFeature(GameFeature gameFeature) const {
    return list_features_unlock.Get(EnumName(gameFeature)) > 0;
}

void DBUserProperty::SetUnlockedFeature(GameFeature gameFeature) { list_features_unlock[EnumName(gameFeature)] = 1; }

void DBUserProperty::SaveShopDailyItem(const std::string& name_code, const ShopDailyItem& item) {
    shop_daily_item[name_code] = item;
}

ShopDailyItem* DBUserProperty::GetShopDailyItem(const std::string& name_code) {
    if (!shop_daily_item.contains(name_code)) {
        const auto row = DBHelper::GetShopItemByNameCode(name_code);
        if (!row) return nullptr;
        // Stored before it is handed out, so later calls return the same offer until
        // ClearShopDaily.
        SaveShopDailyItem(name_code, ShopUtils::GenNewShopDailyItem(*row));
    }
    // Points into the map, so the caller's changes land in the record; the pointer must not be
    // used after ClearShopDaily.
    return &shop_daily_item[name_code];
}

}  // namespace scoop
