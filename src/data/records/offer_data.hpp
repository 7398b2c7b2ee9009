#pragma once

#include <string>
#include <vector>

#include "data/records/text_map.hpp"
#include "engine/core/record.hpp"

namespace scoop {

struct ItemRewardData;

// The reward bundle that every reward path passes around. The maps hold decorations by name code, with counts.
// Sums and products stop at the limits of an int.
struct OfferData {
    int exp = 0;
    int gold = 0;
    int ruby = 0;
    int follower = 0;
    int stamina = 0;
    int remove_ads = 0;
    int skip_ads_token = 0;
    int daily_quest_token = 0;
    int weekly_quest_token = 0;
    TextMap<int> foods;
    TextMap<int> pets;
    TextMap<int> skins;
    TextMap<int> tables;
    TextMap<int> walls;
    bool EnableRandom = false;  // Its skins are shown as random ones.
    RECORD_FIELDS(exp, gold, ruby, follower, stamina, remove_ads, skip_ads_token, daily_quest_token, weekly_quest_token,
                  foods, pets, skins, tables, walls, EnableRandom)

    void AddOffer(const OfferData& newOffer);
    // Scales everything but `remove_ads`. A factor below 2 changes nothing.
    void Multiple(int x);
    // One for each positive amount and each map with entries.
    int CountItems() const;

    // The lines to show, in the order they are shown. Skip-ads tokens have none.
    std::vector<ItemRewardData> GetListItems() const;
    static std::vector<ItemRewardData> GetListItemRewardData(const OfferData& data, bool forShow = false);

    OfferData Clone() const { return *this; }
    std::string ToString() const;
    // Throws DataError.
    static OfferData FromString(std::string_view text);

    bool operator==(const OfferData&) const = default;
};

// What a store pack grants, as the server is told.
struct PurchaseRewardData {
    OfferData rewards;
    int delay = 0;
    RECORD_FIELDS(rewards, delay)
};

}  // namespace scoop
