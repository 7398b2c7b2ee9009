/*
 * Turns game events into queued tasks, passing UpdateTaskMgr::CreateTask a task name, a type and
 * any data as JSON text. Override tasks may be dropped as duplicates, while increment tasks are
 * queued without that check, so two equal purchases both count.
 */
#include "data/sync/task_creator.hpp"

#include "data/store/db_service.hpp"
#include "data/sync/update_task_mgr.hpp"
#include "engine/core/workers.hpp"

namespace scoop {

using namespace TaskConstant;

void TaskCreator::AddTaskCreatePlayer() { UpdateTaskMgr::CreateTask(TASK_CREATE_PLAYER, TYPE_OVERRIDE, ""); }

void TaskCreator::AddTaskUpdatePlayerData(const TextMap<std::string>& playerData) {
    UpdateTaskMgr::CreateTask(TASK_UPDATE_PLAYER_DATA, TYPE_OVERRIDE, JsonText(ToJson(playerData)));
}

void TaskCreator::AddTaskUpdateGameData() { UpdateTaskMgr::CreateTask(TASK_UPDATE_GAME_DATA, TYPE_OVERRIDE, ""); }

void TaskCreator::AddTaskAddShopItem(const DBPlayerShopItem& playerShopItem) {
    UpdateTaskMgr::CreateTask(TASK_ADD_SHOP_ITEM, TYPE_INCREMENT, JsonText(ToJson(playerShopItem)));
}

void TaskCreator::AddTaskUpdatePurchaseReward(const PurchaseRewardData& purchaseRewardData) {
    UpdateTaskMgr::CreateTask(TASK_UPDATE_PURCHASE_REWARD, TYPE_INCREMENT, JsonText(ToJson(purchaseRewardData)));
}

void TaskCreator::UpdateReward(const BaseRewardData* reward) {
    // Only the presence of the reward matters; its contents are not read.
    if (reward) AddTaskUpdateGameData();
}

Task<> TaskCreator::UpdateRewardAsync(const BaseRewardData*) {
    // CreateTask uses the service on the worker, so it has to exist before the work is handed
    // over.
    DBService::getInstance();  // Only the main thread may create it.
    return Workers::RunAsync(AddTaskUpdateGameData);
}

}  // namespace scoop
