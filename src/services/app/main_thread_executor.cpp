/*
 * Collects actions under a mutex and runs them from Update, after the lock has been released. A
 * running action can therefore queue another without a deadlock, and that one waits for the next
 * Update.
 */
#include "services/app/main_thread_executor.hpp"

#include <atomic>
#include <mutex>
#include <utility>

namespace scoop {

namespace {

std::mutex pendingMutex;
std::vector<Action> pendingActions;
// Spares an idle frame the lock.
std::atomic<bool> pendingActionsEmpty = true;

std::vector<Action> TakePending() {
    const std::lock_guard lock(pendingMutex);
    // Changed under the same lock as the queue, so the two agree. An Update that reads the flag
    // just too early picks the action up a frame later.
    pendingActionsEmpty = true;
    return std::exchange(pendingActions, {});
}

}  // namespace

void MainThreadExecutor::RunNextFrame(Action action) {
    if (!action) return;
    const std::lock_guard lock(pendingMutex);
    pendingActions.push_back(std::move(action));
    pendingActionsEmpty = false;
}

void MainThreadExecutor::Update() {
    if (pendingActionsEmpty) return;
    for (const Action& action : TakePending()) RunCallback("queued action", action);
}

void MainThreadExecutor::OnDisable() {
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace scoop
