/*
 * Carries queued tasks to the server, one runner object for each task. Init must come before Run,
 * as it supplies the task and the callback that Run uses. The simple runners differ only in the
 * request given to their constructor and share one Run, which adds the player token. Creating a
 * player has its own Run, because that request is what brings the token.
 */
#include "data/sync/task_runners.hpp"

#include "content/config/application_manager.hpp"
#include "content/config/build_configs.hpp"
#include "data/db_helper.hpp"
#include "data/server/api_helper.hpp"
#include "data/server/api_service.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/utils/device_utils.hpp"

namespace scoop {
namespace {

// The API method is a template argument, so each instance is a plain function that fits
// SimpleTaskRunner::Request.
template <auto operation>
void SendData(const std::string& token, const std::string& data, APIService::Callback done) {
    (APIService::getInstance().*operation)(token, data, std::move(done));
}

void SendGameData(const std::string& token, const std::string&, APIService::Callback done) {
    const auto gameData = DBHelper::GetGameData();
    // With no game data nothing is sent, and the task is reported as failed.
    if (!gameData) return done(false, kNoUsableReply, std::nullopt);
    APIService::getInstance().UpdateGameData(token, *gameData, std::move(done));
}

CreatePlayerData Describe(const DBPlayer& player) {
    return {.uid = player.uid,
            .name = player.username,
            .email = player.email,
            .auth_id = player.auth_id,
            .avatar = player.avatar,
            .country_code = ApplicationManager::GetCountryCode(),
            .config_set_name = APIHelper::CONFIG_SET_NAME,
            .os_type = MyUtils::GetCurrentRuntimePlatform(),
            .last_config = player.last_config,
            .first_config = player.first_config,
            .client_version = BuildConfigs::NullableInstance()->CONFIG_VERSION,
            .ref_code = GamePlayerPrefs::GetString("ref_code")};
}

}  // namespace

void BaseTaskRunner::Init(DBUpdateTask task, Callback callback) {
    _task = std::move(task);
    _callback = std::move(callback);
}

void SimpleTaskRunner::Run() {
    const std::string token = APIHelper::GetPlayerToken();
    // This reports before Run returns, so the callback must be ready to be called from inside Run.
    if (token.empty()) return _callback(false, kNoUsableReply, _task);
    // The task and callback are copied rather than reached through this, since the runner may be
    // gone when the reply comes.
    _action(token, _task.data, [task = _task, callback = _callback](bool ok, int errorCode, const auto&) {
        callback(ok, errorCode, task);
    });
}

TaskUpdateGameData::TaskUpdateGameData() : SimpleTaskRunner(SendGameData) {}
TaskUpdatePlayerData::TaskUpdatePlayerData() : SimpleTaskRunner(SendData<&APIService::V2_UpdatePlayerData>) {}
TaskUpdateStamina::TaskUpdateStamina() : SimpleTaskRunner(SendData<&APIService::UpdateStamina>) {}
TaskAddShopItem::TaskAddShopItem() : SimpleTaskRunner(SendData<&APIService::V2_AddShopItem>) {}
TaskUpdatePurchaseReward::TaskUpdatePurchaseReward() : SimpleTaskRunner(SendData<&APIService::V2_AddPurchaseReward>) {}
TaskAddOfferItem::TaskAddOfferItem() : SimpleTaskRunner(SendData<&APIService::V2_AddOfferItem>) {}

void TaskCreatePlayer::Run() {
    const auto player = DBHelper::GetPlayer();
    if (!player) return _callback(false, kNoUsableReply, _task);
    SimpleLog::Log("Create player");
    APIService::getInstance().V2_CreatePlayer(
        Describe(*player), [task = _task, callback = _callback](bool ok, int errorCode, const auto& reply) {
            // Success without a token is reported as a failure, so that the task is not marked
            // complete while the player still has no token. The reply is read only when ok is
            // true.
            if (ok && !HasToken(*reply)) return callback(false, kNoUsableReply, task);
            // The account is adopted before the callback, which frees the queue for tasks that
            // need the token.
            if (ok) APIHelper::AdoptAccount(reply->data->token, reply->data->player);
            callback(ok, errorCode, task);
        });
}

}  // namespace scoop
