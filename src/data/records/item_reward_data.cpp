/*
 * Turns reward lines into the bundles that get granted. A conversion first normalizes the line,
 * and because that call is virtual, a configured line fills its kind and count from its text
 * members before the base class reads them. Conversions therefore change the line they are called
 * on.
 */
#include "data/records/item_reward_data.hpp"

#include "data/game_enums.hpp"
#include "foundation/text/language_utils.hpp"

namespace scoop {

void ItemRewardData::Normalize() {
    if (special > 0) rarity = std::max(rarity, static_cast<int>(GameEnums::ItemRarity::Epic));
}

OfferData ItemRewardData::ConvertToOfferData() {
    Normalize();
    switch (type) {
        case RewardType::gold: return {.gold = count};
        case RewardType::exp: return {.exp = count};
        case RewardType::ruby: return {.ruby = count};
        case RewardType::stamina: return {.stamina = count};
        default: return {};
    }
}

void ItemRewardData::ConvertFromDropData(const DropItemData& dropData) {
    type = dropData.type;
    count = dropData.count;
    value = dropData.value;
}

std::string ItemRewardData::GetRewardName() const {
    switch (type) {
        case RewardType::gold:
        case RewardType::exp:
        case RewardType::ruby:
        case RewardType::stamina:
        case RewardType::remove_ads: return LanguageUtils::GetLocalizeShort(EnumName(type), LanguageCategory::Currency);
        default: return "";
    }
}

void ItemRewardDataConfig::Normalize() {
    // An unknown kind name falls back to gold, so such a line with amount 5 pays 5 gold.
    type = ParseEnum<RewardType>(item_type).value_or(RewardType::gold);
    ItemRewardData::Normalize();
    e_name_code = name_code;
    count = amount;
}

OfferData ItemRewardDataConfig::ConvertToOfferData() {
    // The base conversion calls the overriding Normalize, so count already equals amount when the
    // bundle is made.
    OfferData offer = ItemRewardData::ConvertToOfferData();
    offer.stamina = 0;
    return offer;
}

ItemRewardDataConfig ItemRewardDataConfig::Clone() const {
    ItemRewardDataConfig copy = *this;
    // The copy comes back normalized while the source stays as it was.
    copy.Normalize();
    return copy;
}

// The list is taken by value because each conversion writes to its line; the caller's rows stay
// unchanged.
OfferData ItemRewardDataConfig::ConvertListRewardConfigToOfferData(std::vector<ItemRewardDataConfig> listReward) {
    OfferData offer;
    for (ItemRewardDataConfig& reward : listReward) offer.AddOffer(reward.ConvertToOfferData());
    return offer;
}

}  // namespace scoop
