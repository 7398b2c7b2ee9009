/*
 * Keeps a map from trigger name to latest value inside the progress record; the enum form of
 * recording turns both arguments into text and passes them to the string form.
 */
#include "data/rewards/limited_offer_triggers.hpp"

#include "data/db_helper.hpp"

namespace scoop::LimitedOfferUtils {

void RecordTrigger(DBGameData& gameData, TriggerType triggerType, std::int64_t triggerValue, bool forceSave) {
    RecordTrigger(gameData, EnumName(triggerType), std::to_string(triggerValue), forceSave);
}

void RecordTrigger(DBGameData& gameData, const std::string& triggerName, const std::string& triggerValue,
                   bool forceSave) {
    gameData.data.limited_offer_data.trigger_limited_offer[triggerName] = triggerValue;
    // Without `forceSave` the value stays in memory until a later save.
    if (forceSave) DBHelper::SaveGameData(gameData);
}

void RemoveTrigger(const std::string& triggerName) {
    DBHelper::Progress().limited_offer_data.trigger_limited_offer.erase(triggerName);
    DBHelper::SaveGameData();
}

void RemoveAllTriggers() {
    // Resets the whole limited-offer record, not the trigger map alone.
    DBHelper::Progress().limited_offer_data = {};
    DBHelper::SaveGameData();
}

}  // namespace scoop::LimitedOfferUtils
