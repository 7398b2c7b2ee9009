/*
 * Grants and saves the gold before any effect starts, so the payment does not depend on the
 * animations. An amount of zero or less still passes through the grant, the save and the header's
 * refresh, without the effects.
 */
#include "live/session/live_gold.hpp"

#include "data/db_helper.hpp"
#include "data/rewards/offline_logic.hpp"
#include "engine/core/node.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/rewards/count_fx_manager.hpp"
#include "shell/rewards/text_fly.hpp"

namespace scoop {

void PayLiveGold(int gold, const std::string& reason, Node& coinsFrom, const Node& textFrom, float rise) {
    DBGameData& gameData = DBHelper::GameData();
    OfflineLogic::GetReward(OfferData{.gold = gold}, gameData, reason);
    DBHelper::SaveGameData(gameData, true);
    if (gold > 0) {
        CountFXManager::getInstance().StartCountFX(coinsFrom, CountFXManager::CountType::Gold, gold);
        TextGoldFly::Spawn(textFrom.Position(), gold, rise, 0.3f);
    }
    UIHeader::getInstance().UpdateUI();
}

}  // namespace scoop
