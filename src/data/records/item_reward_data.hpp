#pragma once

#include "data/enums/reward_type.hpp"
#include "data/records/offer_data.hpp"

namespace scoop {

struct DropItemData {
    RewardType type = RewardType::gold;
    int count = 0;
    float value = 0;
    bool isFromBoss = false;
    int chest_number = 0;
};

// One line of a reward: a kind, a count and how its cell shows it.
struct ItemRewardData {
    RewardType type = RewardType::gold;
    int itemId = 0;
    std::string hero_name_code;
    std::string e_name_code;
    std::string display_name_code;
    bool hide_equipment = false;
    int count = 0;
    float value = 0;
    int level = 0;
    int rarity = 0;
    int special = 0;
    std::string chestType;
    std::string tokenName;
    int stamina_type = 1;
    bool hide_count = false;
    bool random_item = false;
    bool select_item = false;
    std::string e_slot_type;
    RECORD_FIELDS(type, itemId, hero_name_code, e_name_code, display_name_code, hide_equipment, count, value, level,
                  rarity, special, chestType, tokenName, stamina_type, hide_count, random_item, select_item,
                  e_slot_type)

    ItemRewardData() = default;
    ItemRewardData(RewardType type, int count, std::string displayNameCode = {})
        : type(type), display_name_code(std::move(displayNameCode)), count(count) {}
    virtual ~ItemRewardData() = default;

    // A special item is at least epic.
    virtual void Normalize();
    // Gold, experience, ruby and stamina give a bundle of that amount, any other kind an empty one.
    virtual OfferData ConvertToOfferData();
    void ConvertFromDropData(const DropItemData& dropData);
    bool IsConsumableItem() const { return e_name_code.empty() && select_item; }
    // The localised name of a currency; empty for other kinds.
    std::string GetRewardName() const;
};

// A reward line as configuration rows write it.
struct ItemRewardDataConfig : ItemRewardData {
    std::string item_type;  // A RewardType member name.
    std::string name_code;
    int amount = 0;
    DERIVED_RECORD_FIELDS(ItemRewardData, item_type, name_code, amount)

    // Fills the line's kind, name code and count from the three configured members.
    void Normalize() override;
    // Configured stamina is not granted.
    OfferData ConvertToOfferData() override;
    ItemRewardDataConfig Clone() const;
    static OfferData ConvertListRewardConfigToOfferData(std::vector<ItemRewardDataConfig> listReward);
};

}  // namespace scoop
