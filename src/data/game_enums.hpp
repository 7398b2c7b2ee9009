/*
 * Gathers enumerations for play modes, places, rarities, the shop, advertisements and analytics in
 * a namespace of their own, so that code names them through GameEnums.
 */
#pragma once

#include "engine/core/named_enum.hpp"

// The enumerations that the whole game shares. Member names appear in saves, analytics and text keys.
namespace scoop::GameEnums {

NAMED_ENUM(GameMode, MakeIceCream, SuperMarket, PartTimeJob, PK, Milktea, Lunch, Collaboration);
// The names overlap with GameMode but do not match it throughout: SuperMarket there is Supermarket
// here, so the name of one cannot be used to look up the other.
NAMED_ENUM(LiveLocation, MakeIceCream, Supermarket, PK, MakeIceCream_Cone, Milktea, MakeIceCream_Roll,
           MakeIceCream_Collab, MakeIceCream_Collab_Cone, MakeIceCream_Collab_Roll, Lunch);
// Numbered steps follow their base tier, as Epic_1 and Epic_2 follow Epic.
NAMED_ENUM(ItemRarity, Common, UnCommon, Rare, Epic, Epic_1, Epic_2, Legendary, Legendary_1, Legendary_2, Legendary_3,
           Mythical, Mythical_1, Mythical_2, Mythical_3, Mythical_4, Exalted);
NAMED_ENUM(ShopCategory, Offers, SpecialChest, Chest, Ruby, Gold, Daily, HomeOffers, LimitedOffer, DailyItem, SkipAds);
NAMED_ENUM(ShopPriceUnit, free, ad, ruby, gold, usd, daily_free, key_gold, key_silver, key_special, key_hero_shard,
           key_pet_gold, key_pet_silver, skip_ads_token);
NAMED_ENUM(AdType, RewardedVideo, Interstitial, Banner, MRECBanner, AppOpen);
NAMED_ENUM(ResourceFlowType, Sink, Source);
NAMED_ENUM(PlayTeam, TeamA, TeamB);
NAMED_ENUM(LevelStatus, Fail, Pass, ReplayPass, ReplayFail, Skip, Start);

}  // namespace scoop::GameEnums
