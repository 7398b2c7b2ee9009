#pragma once

#include "data/enums/my_user_segment.hpp"
#include "data/records/db_shop_item.hpp"
#include "data/rewards/limited_offer_triggers.hpp"

// Who is shown which limited offer. An offer's trigger is an expression over what was last recorded, and its condition
// one over the player's present values:
//
//     SpendGold|>=|500_AND_LevelUpAccount|>|3
//
// Terms are joined by "_AND_" or else by "_OR_". "Name" alone means "Name|>|0", and "Name|3" means "Name|=|3".
namespace scoop::LimitedOfferUtils {

NAMED_ENUM(ConditionType, LevelAccount, LoseSeri, WinSeri, BestChapter, AdsCount, RubyRemain, RubySpent, GoldRemain,
           GoldSpent, EquipmentSlot, BoughtOffer, ClaimPatrolCount, NotEnoughRune, NotEnoughtEquipmentMaterial);

struct CompareModel {
    std::string CompareName;
    std::string CompareSignature;
    std::string CompareValue;
};

// Empty for a name without a value, which makes every term false.
std::string GetTriggerValue(const DBGameData& gameData, const std::string& triggerName, bool isCondition);
std::string GetConditionValue(const DBGameData& gameData, const std::string& conditionName);

// None for an empty term.
std::optional<CompareModel> ParseCompareFunc(const std::string& compareFunc);
bool CheckCompareModel(const DBGameData& gameData, const CompareModel& model, bool isCondition);
// An empty term is false, an empty expression true.
bool CheckTrigger(const std::string& triggerFunc, bool isCondition);
bool CheckTriggers(const std::string& triggerFunc, bool isCondition);

bool CanShowLimitedOfferItem(const DBShopItem& shopItem, MyUserSegment userSegment);
std::vector<DBShopItem> GetListLimitedOffers();

}  // namespace scoop::LimitedOfferUtils
