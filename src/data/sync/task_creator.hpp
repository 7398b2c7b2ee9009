#pragma once

#include "data/records/text_map.hpp"
#include "engine/core/task.hpp"

namespace scoop {

struct BaseRewardData;
struct DBPlayerShopItem;
struct PurchaseRewardData;

// Queues what the server should learn. Each task is in the database when the call returns.
class TaskCreator {
public:
    static void AddTaskCreatePlayer();
    static void AddTaskUpdatePlayerData(const TextMap<std::string>& playerData);
    // It carries no data: the game data is read when it is sent.
    static void AddTaskUpdateGameData();
    static void AddTaskAddShopItem(const DBPlayerShopItem& playerShopItem);
    static void AddTaskUpdatePurchaseReward(const PurchaseRewardData& purchaseRewardData);
    // Queues the game data if there is a reward.
    static void UpdateReward(const BaseRewardData* reward);
    // Queues the game data from a worker, whatever the reward.
    static Task<> UpdateRewardAsync(const BaseRewardData* reward);
};

}  // namespace scoop
