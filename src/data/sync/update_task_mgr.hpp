#pragma once

#include "data/records/db_update_task.hpp"
#include "engine/core/task.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

class BaseTaskRunner;

// The queue of what the server has yet to learn, kept in the database. It wakes up every few seconds and sends at most
// one task, the oldest; a task that fails holds back the younger ones until it has had its six tries. Play never
// waits for it. Start-up must create it.
class UpdateTaskMgr : public SingleInstance<UpdateTaskMgr> {
public:
    bool pauseTask = false;
    int waitCount = 0;  // Checks to skip.

    static UpdateTaskMgr& getInstance();

    // An override task is dropped when its like is waiting. One that is already being sent does not count.
    static void CreateTask(const std::string& name_code, const std::string& type, const std::string& data);
    static bool IsTaskExist(const std::string& name_code, const std::string& type);
    static bool IsTaskExist(const std::string& name_code, const std::string& type, const std::string& data);
    static std::vector<DBUpdateTask> GetPendingTask(int max_retry);
    static void SetTaskComplete(DBUpdateTask task);
    // Creating the player is retried without limit, so its count stays.
    static void IncreaseRetry(DBUpdateTask task);
    // Marks the first create-player task as done.
    static void SetCreatePlayerFalse();
    // Null for a task name that nothing sends.
    static std::unique_ptr<BaseTaskRunner> getTaskRunner(const std::string& type);
    static void ClearAllTask() {}

    void Init() {}
    void CheckTask();
    // From now on the callback hears the outcome of every task, and false for every check without a network.
    void ImmediatelyRunTask(std::function<void(bool)> callback);
    void ClearCallback() { taskResultCallback = nullptr; }

    void Start() override;
    void OnDestroy() override;

private:
    Routine CheckRegularly(int interval);
    Task<> DoCheckTask();
    // False when the task has no runner.
    bool RunTask(DBUpdateTask task);
    void OnTaskComplete(bool ok, const DBUpdateTask& task);
    void ReportResult(bool ok) const;

    bool hasTaskRunning = false;
    std::function<void(bool)> taskResultCallback;
};

}  // namespace scoop
