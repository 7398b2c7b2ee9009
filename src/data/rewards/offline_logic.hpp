#pragma once

#include "data/db_helper.hpp"
#include "data/records/base_response.hpp"
#include "data/rewards/shop_rules.hpp"
#include "engine/core/task.hpp"

namespace scoop {

struct LevelUpData {
    bool can_level_up = false;
    int next_level = 0;
    std::int64_t new_exp = 0;
    int gold_reward = 0;
    int ruby_reward = 0;
    int stamina = 0;
};

// A purchase that the store has completed.
struct StorePurchase {
    std::string iap_id;
    std::string receipt;
};

// Applies rewards, level-ups and shop purchases on the device, and answers as the server would.
class OfflineLogic {
public:
    // The one way by which a bundle reaches the player. The caller saves.
    static BaseRewardData GetReward(const OfferData& offerData, DBGameData& gameData, const std::string& location,
                                    CustomData* customData = nullptr);
    static BaseRewardData GetReward(const OfferData& offerData, DBGameData& gameData, const std::string& location,
                                    CustomData customData);
    // For a gacha draw: no bundle is logged as an error and gives no result.
    static std::optional<BaseRewardData> GetReward(const std::optional<OfferData>& offerData, DBGameData& gameData,
                                                   const std::string& location, CustomData* customData = nullptr);
    static LevelUpData CheckLevelUp(int level, std::int64_t exp);

    // The rest work on the current game data, save it and queue the tasks that tell the server. A refused purchase
    // (too little ruby or gold, or a box with no lines) changes nothing; a successful reply always has a result.
    static BaseRewardResponse ReceiveInterReward(const OfferData& offerData, const std::string& location);
    static BaseRewardResponse ReceiveAchievement(const DBAchievement& dbAchievement,
                                                 std::optional<int> multiplier = {});
    static BaseRewardResponse BuyShopItem(const DBShopItem& item, const ShopSaleStatus& status, bool watchAds,
                                          float bonusSChance = 1);
    static BaseRewardResponse Buy10ShopItem(const DBShopItem& item, const ShopSaleStatus& status, bool watchAds,
                                            float bonusSChance = 1);
    static BaseRewardResponse BuyShopDailyItem(const DBShopItem& item, const ShopDailyStatus& status);
    // Grants a pack that is already paid for. The task is complete when it is returned.
    static Task<BaseRewardResponse> PurchaseShopItem(StorePurchase data, DBShopItem item, bool ingame = false,
                                                     float bonusSChance = 1);
};

}  // namespace scoop
