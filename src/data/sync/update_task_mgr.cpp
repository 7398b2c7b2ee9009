/*
 * Stores tasks in the database and works through them from a routine that checks at intervals.
 * CheckTask decides whether a check may go ahead; DoCheckTask reads the pending tasks on a worker
 * and gives them to RunTask until one is started. OnTaskComplete then stores the outcome and frees
 * the queue. hasTaskRunning keeps two checks from overlapping, and g_TaskInFlight tells CreateTask
 * which task is already on its way.
 */
#include "data/sync/update_task_mgr.hpp"

#include <atomic>

#include "data/row_search.hpp"
#include "data/store/db_service.hpp"
#include "data/sync/task_runners.hpp"
#include "engine/core/workers.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/utils/device_utils.hpp"
#include "services/travin_firebase_remote_config.hpp"

namespace scoop {

using namespace TaskConstant;

namespace {

constexpr int kMaxRetry = 5;
constexpr int kFirstCheckDelay = 5;
constexpr int kDefaultInterval = 2;
constexpr int kNoTask = 0;

// Tasks may be created on a worker.
std::atomic<int> g_TaskInFlight = kNoTask;

DBService& Store() { return DBService::getInstance(); }

bool AnyWaiting(const std::vector<DBUpdateTask>& tasks) {
    // With task 7 in flight, a list of 7 alone gives false, while 7 and 9 give true.
    return std::ranges::any_of(tasks, [](const DBUpdateTask& task) { return task.id != g_TaskInFlight.load(); });
}

void StoreStatus(DBUpdateTask task, int status) {
    task.status = status;
    Store().UpdateItem(task);
}

}  // namespace

UpdateTaskMgr& UpdateTaskMgr::getInstance() { return InstanceOrCreate("UpdateTaskMgr"); }

void UpdateTaskMgr::CreateTask(const std::string& name_code, const std::string& type, const std::string& data) {
    SimpleLog::Log("Create task", name_code, type);
    RunCallback("queueing a task", [&] {
        // Game data is matched by name and type alone, since its task carries none; other override
        // tasks must also have equal data. A task in flight may have read older game data, so a
        // change made meanwhile still needs a task of its own.
        if (type == TYPE_OVERRIDE &&
            (name_code == TASK_UPDATE_GAME_DATA ? IsTaskExist(name_code, type) : IsTaskExist(name_code, type, data)))
            return;
        DBUpdateTask task{.name_code = name_code, .type = type, .data = data};
        Store().InsertNew(task);
    });
}

bool UpdateTaskMgr::IsTaskExist(const std::string& name_code, const std::string& type) {
    return AnyWaiting(Store().GetPendingTaskByNameCode(name_code, type, kMaxRetry));
}

bool UpdateTaskMgr::IsTaskExist(const std::string& name_code, const std::string& type, const std::string& data) {
    return AnyWaiting(Store().GetPendingTaskByNameCode(name_code, type, data, kMaxRetry));
}

std::vector<DBUpdateTask> UpdateTaskMgr::GetPendingTask(int max_retry) {
    return Store().GetPendingUpdateTask(max_retry);
}

void UpdateTaskMgr::SetTaskComplete(DBUpdateTask task) { StoreStatus(std::move(task), TASK_STATUS_COMPLETE); }

void UpdateTaskMgr::IncreaseRetry(DBUpdateTask task) {
    if (task.name_code != TASK_CREATE_PLAYER) ++task.retry_count;
    Store().UpdateItem(task);
}

void UpdateTaskMgr::SetCreatePlayerFalse() {
    if (const auto task = FirstRow(Store().GetList<DBUpdateTask>(), &DBUpdateTask::name_code, TASK_CREATE_PLAYER))
        SetTaskComplete(*task);
}

std::unique_ptr<BaseTaskRunner> UpdateTaskMgr::getTaskRunner(const std::string& type) {
    if (type == TASK_CREATE_PLAYER) return std::make_unique<TaskCreatePlayer>();
    if (type == TASK_UPDATE_PLAYER_DATA) return std::make_unique<TaskUpdatePlayerData>();
    if (type == TASK_UPDATE_GAME_DATA) return std::make_unique<TaskUpdateGameData>();
    if (type == TASK_UPDATE_STAMINA) return std::make_unique<TaskUpdateStamina>();
    if (type == TASK_ADD_SHOP_ITEM) return std::make_unique<TaskAddShopItem>();
    if (type == TASK_UPDATE_PURCHASE_REWARD) return std::make_unique<TaskUpdatePurchaseReward>();
    return nullptr;
}

void UpdateTaskMgr::Start() {
    const int interval = TravinFirebase_RemoteConfig::GetConfigInt("sync_data_interval", kDefaultInterval);
    // An interval of 0 or less would leave no real pause between checks, so it falls back to 2
    // seconds.
    StartRoutine(CheckRegularly(interval > 0 ? interval : kDefaultInterval));
}

void UpdateTaskMgr::OnDestroy() {
    // The id lies outside the instance and would outlive it. Left set, that task would never count
    // as waiting, and duplicates of it would be queued.
    if (hasTaskRunning) g_TaskInFlight = kNoTask;
}

Routine UpdateTaskMgr::CheckRegularly(int interval) {
    co_await Seconds(kFirstCheckDelay);
    while (true) {
        RunCallback("checking the task queue", [this] { CheckTask(); });
        co_await Seconds(interval);
    }
}

void UpdateTaskMgr::CheckTask() {
    // The order matters: a busy or paused queue does not use up waitCount. With waitCount at 2,
    // the next two idle checks only count down and the third goes on. Without a network no task is
    // picked, so no retry is counted.
    if (hasTaskRunning || pauseTask)
        SimpleLog::Log("Check task has task running");
    else if (waitCount > 0)
        --waitCount;
    else if (!MyUtils::CheckInternet())
        ReportResult(false);
    else
        DoCheckTask();
}

// This starts nothing while a task is running, the queue is paused or waitCount is above 0. If a
// task is already running, the callback hears the outcome of that one.
void UpdateTaskMgr::ImmediatelyRunTask(std::function<void(bool)> callback) {
    taskResultCallback = std::move(callback);
    CheckTask();
}

Task<> UpdateTaskMgr::DoCheckTask() {
    // Set before the first wait, so that a check made during the database read finds the queue
    // busy.
    hasTaskRunning = true;
    try {
        // The store's address is taken here, before the worker starts, so the worker never calls
        // getInstance.
        const auto pending =
            co_await Workers::RunAsync([store = &Store()] { return store->GetPendingUpdateTask(kMaxRetry); });
        // A task without a runner is passed over for the next. Once one has started, the flags are
        // left to OnTaskComplete.
        for (const DBUpdateTask& task : pending)
            if (RunTask(task)) co_return;
    } catch (const std::exception& error) {
        Log::Error("Could not run the task queue: {}", error.what());
    }
    // Reached when no task was started or something threw. The result callback hears nothing in
    // this case.
    g_TaskInFlight = kNoTask;
    hasTaskRunning = false;
}

bool UpdateTaskMgr::RunTask(DBUpdateTask task) {
    SimpleLog::Log("Check task: ", task.name_code, task.type);
    const auto runner = getTaskRunner(task.name_code);
    if (!runner) {
        SimpleLog::Log("No task runner", task.name_code, task.data);
        StoreStatus(std::move(task), TASK_STATUS_FAILED);
        return false;
    }
    // This must come before Init, which takes the task over, and before Run, which may report at
    // once and clear the id.
    g_TaskInFlight = task.id.value_or(kNoTask);
    runner->Init(std::move(task), Guard([this](bool ok, int, const DBUpdateTask& sent) { OnTaskComplete(ok, sent); }));
    runner->Run();
    return true;
}

void UpdateTaskMgr::OnTaskComplete(bool ok, const DBUpdateTask& task) {
    SimpleLog::Log("task complete", task.name_code, ok);
    if (ok)
        SetTaskComplete(task);
    else
        IncreaseRetry(task);
    // The queue is freed before the report, so a callback that asks for another run is not turned
    // away as busy.
    g_TaskInFlight = kNoTask;
    hasTaskRunning = false;
    ReportResult(ok);
}

void UpdateTaskMgr::ReportResult(bool ok) const {
    if (const auto callback = taskResultCallback) callback(ok);  // A copy, since it may clear itself.
}

}  // namespace scoop
