#pragma once

#include "engine/core/event.hpp"
#include "foundation/single_instance.hpp"

namespace scoop {

// Runs actions on the main thread, in order and once each, in the frame after they were queued from any thread. They
// wait until Initialize has been called.
class MainThreadExecutor : public SingleInstance<MainThreadExecutor> {
public:
    static void Initialize() { InstanceOrCreate("MainThreadExecutor"); }
    static bool IsActive() { return static_cast<bool>(instance); }
    static void RunNextFrame(Action action);
    // Raises the handlers that the event has now.
    static void RaiseNextFrame(const Event<>& event) { RunNextFrame(event); }

    void Update() override;
    void OnDisable() override;
};

}  // namespace scoop
