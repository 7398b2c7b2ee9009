#pragma once

#include <memory>
#include <vector>

#include "engine/core/node.hpp"

namespace scoop {

// Owns the root nodes, calls the components' steps and carries out destruction. Internal to the engine.
class Stage {
public:
    static std::vector<std::unique_ptr<Node>>& Roots();
    // Runs build with every new root held back, and then activates those roots together.
    static void BuildTogether(const Action& build);
    // Whether the new root has to wait for BuildTogether to finish.
    static bool HoldRoot(Node& root);

    static void OnEnabled(Component& component);
    static void RunPendingStarts();
    static void RunFixedSteps();
    static void RunFrameSteps();
    static void RunLateSteps();
    // Calls every active, enabled component.
    static void Broadcast(const char* step, const std::function<void(Component&)>& call);

    // Runs the creation steps that are due, and after them the enable and disable steps.
    static void Refresh(const std::vector<Component*>& components);

    static void QueueDestruction(Node& node);
    static void QueueDestruction(Component& component);
    static void DestroyQueued();
    // Whether there were any to destroy.
    static bool DestroyRoots(bool keptOnesToo);

    // Logs an exception from a component's step with the class and the node's path.
    template <class Step>
    static void Call(Component& component, const char* name, Step step) {
        try {
            std::invoke(step, component);
        } catch (...) {
            LogFailure(component, name);
        }
    }

private:
    static void LogFailure(const Component& component, const char* step);
    static void RunSteps(unsigned kind, const char* name, void (Component::*step)());
    static void Retire(Component& component);
    static void EndLifetimes(Node& node);
    static void DestroyNow(Node& node);
    static void DestroyNow(Component& component);
};

}  // namespace scoop
