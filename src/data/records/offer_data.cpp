/*
 * Adds, scales, counts and lists reward bundles, and turns them to and from JSON text. The
 * arithmetic is left to the amounts helpers, with the ad-related members handled here one by one.
 * A new member needs a place in the count and in the line list as well as in the arithmetic.
 */
#include "data/records/offer_data.hpp"

#include "data/records/amounts.hpp"
#include "engine/core/record_json.hpp"

namespace scoop {

// The two ad members are added separately from the shared ones.
void OfferData::AddOffer(const OfferData& newOffer) {
    amounts::AddShared(*this, newOffer);
    amounts::AddTo(remove_ads, newOffer.remove_ads);
    amounts::AddTo(skip_ads_token, newOffer.skip_ads_token);
}

// The early return means that a factor of 0 does not empty the bundle.
void OfferData::Multiple(int x) {
    if (x < 2) return;
    amounts::ScaleShared(*this, x);
    amounts::Scale(skip_ads_token, x);
}

// Counts kinds, not quantities: 50 gold and a skins map with three entries give 2.
int OfferData::CountItems() const {
    int count = 0;
    for (int amount :
         {exp, gold, ruby, follower, stamina, remove_ads, skip_ads_token, daily_quest_token, weekly_quest_token})
        count += amount > 0;
    for (const auto* items : {&foods, &pets, &skins, &tables, &walls}) count += !items->empty();
    return count;
}

std::vector<ItemRewardData> OfferData::GetListItems() const { return GetListItemRewardData(*this); }

// The order of these calls is the order on screen. The unnamed flag has no effect on the result.
std::vector<ItemRewardData> OfferData::GetListItemRewardData(const OfferData& data, bool) {
    amounts::LineList list;
    list.Add(RewardType::gold, data.gold);
    list.Add(RewardType::ruby, data.ruby);
    list.Add(RewardType::exp, data.exp);
    list.Add(RewardType::remove_ads, data.remove_ads);
    list.Add(RewardType::stamina, data.stamina);
    list.Add(RewardType::daily_quest_token, data.daily_quest_token);
    list.Add(RewardType::weekly_quest_token, data.weekly_quest_token);
    list.Add(RewardType::follower, data.follower);
    list.Add(RewardType::skin, data.skins);
    list.Add(RewardType::food, data.foods);
    list.Add(RewardType::pet, data.pets);
    list.Add(RewardType::table, data.tables);
    list.Add(RewardType::wall, data.walls);
    return list.lines;
}

std::string OfferData::ToString() const { return ToJson(*this).dump(); }

// Parsing and reading are separate steps, and the text must pass both.
OfferData OfferData::FromString(std::string_view text) {
    return ReadJsonAs<OfferData>(ParseJson(text, "reward bundle"), "reward bundle");
}

}  // namespace scoop
