#pragma once

#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

namespace scoop {

class Collider2D;
class Node;

// A behaviour on a node, made by Node::Add. The engine calls the virtual steps below; an exception that leaves one is
// logged and ends that call only. A constructor cannot reach the node yet: use Awake.
class Component : public Object {
public:
    Node& GetNode() const { return *m_Node; }
    // Shows or hides the whole node.
    void SetActive(bool active) const;
    // Whether the node and all its parents are active.
    bool IsActive() const;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_Enabled; }
    bool IsActiveAndEnabled() const { return m_Running; }
    // Removes this component alone, at the end of the frame.
    void DestroyComponent();

    // Runs the routine up to its first wait. It ends when the node is deactivated or this component destroyed. On an
    // inactive node nothing runs, and a warning is logged.
    RoutineHandle StartRoutine(Routine routine);
    // For a coroutine lambda, which is kept alive as long as it runs: StartRoutine([this]() -> Routine { ... }).
    RoutineHandle StartRoutine(std::function<Routine()> body);
    // A routine that waits and then acts.
    RoutineHandle After(Delay delay, Action action);
    void StopAllRoutines();

    // Right after Add, active or not, while a view may still be binding fields. For the engine's own components.
    virtual void OnAttached() {}
    // The creation step: once, at the node's first activation, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // The first-frame step: once, after the first OnEnable and before any per-frame step.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only after an Awake. Handles to the objects being destroyed still work here.
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnScreenResize() {}

    // A collider on this node began, goes on or ceased overlapping another one.
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}

private:
    friend class Node;
    friend class Stage;

    void AwakeIfDue();
    // Brings the component in line with its node's activity and its own switch.
    void FollowActivity();

    Node* m_Node = nullptr;
    std::vector<std::weak_ptr<Fiber>> m_Routines;
    unsigned m_Steps = 0;  // The per-frame steps that the class overrides.
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Listed = false;
    bool m_Retired = false;
};

}  // namespace scoop
