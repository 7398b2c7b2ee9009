#pragma once

#include <string>

#include "engine/core/named_enum.hpp"

namespace scoop {

struct DBGameData;

// Records what happens in play, for limited offers to be triggered by. The last value of a trigger wins. The shop adds
// the rules that read them to this namespace.
namespace LimitedOfferUtils {

NAMED_ENUM(TriggerType, LevelUpAccount, Lose, Win, OpenChestS, AdsWatch, Fuse, FuseSeri, FuseS, FuseSSeri, LevelUpHero,
           ClaimPatrol, LevelUpEquipment, LevelUpEquipmentS, OpenChest, UpgradeTalent, UpgradeTalentSeri,
           OpenChestHeroShard, EvolveHero, UnlockHero, LoseSeri, WinSeri, FinishChap, SpendRuby, EarnRuby, SpendGold,
           EarnGold, EquipAlchemyStone, PlayDailyChallenge, FuseAlchemyStone, LevelUpPet, LevelUpPetS);

void RecordTrigger(DBGameData& gameData, TriggerType triggerType, std::int64_t triggerValue, bool forceSave = false);
void RecordTrigger(DBGameData& gameData, const std::string& triggerName, const std::string& triggerValue,
                   bool forceSave = false);
// Both save.
void RemoveTrigger(const std::string& triggerName);
void RemoveAllTriggers();

}  // namespace LimitedOfferUtils
}  // namespace scoop
