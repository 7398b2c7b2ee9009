#pragma once

#include "data/records/db_update_task.hpp"
#include "data/server/api_replies.hpp"

namespace scoop {

// Sends one task to the server and reports the outcome exactly once. The runner need not outlive Run.
class BaseTaskRunner {
public:
    using Callback = std::function<void(bool ok, int errorCode, const DBUpdateTask& task)>;

    virtual ~BaseTaskRunner() = default;
    void Init(DBUpdateTask task, Callback callback);
    virtual void Run() = 0;

protected:
    DBUpdateTask _task;
    Callback _callback;
};

// Runs one request with the player token and the task's data. Without a token it fails and sends nothing.
class SimpleTaskRunner : public BaseTaskRunner {
public:
    using Request =
        std::function<void(const std::string& token, const std::string& data, ApiCallback<BaseResponse> done)>;

    explicit SimpleTaskRunner(Request action) : _action(std::move(action)) {}
    void Run() override;

private:
    Request _action;
};

// Sends the game data as it is when the task runs.
struct TaskUpdateGameData : SimpleTaskRunner {
    TaskUpdateGameData();
};
struct TaskUpdatePlayerData : SimpleTaskRunner {
    TaskUpdatePlayerData();
};
struct TaskUpdateStamina : SimpleTaskRunner {
    TaskUpdateStamina();
};
struct TaskAddShopItem : SimpleTaskRunner {
    TaskAddShopItem();
};
struct TaskUpdatePurchaseReward : SimpleTaskRunner {
    TaskUpdatePurchaseReward();
};
struct TaskAddOfferItem : SimpleTaskRunner {
    TaskAddOfferItem();
};

// Registers the device's player with the server and takes the token that it answers with.
struct TaskCreatePlayer : BaseTaskRunner {
    void Run() override;
};

}  // namespace scoop
