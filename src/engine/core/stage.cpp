/*
 * Carries nodes and components through their lives: activation, starts, per-frame steps and
 * destruction. Work waits in file-level lists until its point in the frame: OnEnabled fills the
 * start queue and the step list, RunSteps empties the first before it walks the second, and
 * DestroyQueued works off the doomed lists. The lists hold Refs, which are tested before use
 * because an object may be gone by its turn. Callbacks may change the tree, so the loops here work
 * from copies, fixed counts or queues that may grow.
 */
#include "engine/core/stage.hpp"

#include <algorithm>
#include <deque>
#include <optional>

#include "engine/core/scheduler.hpp"

namespace scoop {
namespace {

// Has a value only while BuildTogether runs its callback. An empty list still means that new roots
// are held.
std::optional<std::vector<Ref<Node>>> heldRoots;
std::deque<Ref<Component>> pendingStarts;
std::vector<Ref<Component>> stepping;
std::vector<Ref<Node>> doomedNodes;
std::vector<Ref<Component>> doomedComponents;

// The object must be in owners, as the search result is used unchecked. It is moved out before the
// erase, so it lives on until the caller lets go of it.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& object) {
    const auto place = std::ranges::find(owners, &object, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

std::vector<std::unique_ptr<Node>>& Stage::Roots() {
    // Never destroyed: objects end in Engine::Stop, not among the statics that they use.
    static auto* roots = new std::vector<std::unique_ptr<Node>>;
    return *roots;
}

void Stage::BuildTogether(const Action& build) {
    heldRoots.emplace();
    RunCallback("building a scene", build);
    // Emptied before anything is activated, so that a root made by one of the callbacks below is
    // not held as well.
    const std::vector<Ref<Node>> roots = std::exchange(heldRoots, std::nullopt).value_or(std::vector<Ref<Node>>{});
    std::vector<Component*> affected;
    for (const Ref<Node>& root : roots) {
        root->m_Held = false;
        root->MarkActivity(affected);
    }
    Refresh(affected);
}

bool Stage::HoldRoot(Node& root) {
    if (heldRoots) heldRoots->push_back(root);
    return heldRoots.has_value();
}

// Two passes, so that every component of the batch has had its creation step before the first
// enable step runs.
void Stage::Refresh(const std::vector<Component*>& components) {
    for (Component* component : components) component->AwakeIfDue();
    for (Component* component : components) component->FollowActivity();
}

void Stage::OnEnabled(Component& component) {
    // A component that is enabled twice before its start is queued twice; m_Started lets only one
    // entry through.
    if (!component.m_Started) pendingStarts.emplace_back(component);
    if (component.m_Steps != 0 && !std::exchange(component.m_Listed, true)) stepping.emplace_back(component);
}

void Stage::RunPendingStarts() {
    while (!pendingStarts.empty()) {
        // Popped before the call, because Start may enable components, which join the queue and
        // start in this same loop. One that is not running at its turn loses its entry but stays
        // unstarted, so its next OnEnabled queues it again.
        Component* component = pendingStarts.front().Get();
        pendingStarts.pop_front();
        if (component && component->m_Running && !std::exchange(component->m_Started, true))
            Call(*component, "Start", &Component::Start);
    }
}

void Stage::RunSteps(unsigned kind, const char* name, void (Component::*step)()) {
    RunPendingStarts();
    // Components leave the list only here. Clearing m_Listed lets a later OnEnabled add them
    // again, while one that was switched off and on between two passes keeps its place.
    std::erase_if(stepping, [](const Ref<Component>& component) {
        if (component) component->m_Listed = component->m_Running;
        return !component || !component->m_Listed;
    });
    // Components enabled during the pass are appended and wait for the next one. The index stays
    // valid when the vector grows, as an iterator would not.
    const std::size_t count = stepping.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *stepping[i];
        if ((component.m_Steps & kind) && component.m_Running && component.m_Started) Call(component, name, step);
    }
}

void Stage::RunFixedSteps() { RunSteps(Node::kFixedStep, "FixedUpdate", &Component::FixedUpdate); }
void Stage::RunFrameSteps() { RunSteps(Node::kFrameStep, "Update", &Component::Update); }
void Stage::RunLateSteps() { RunSteps(Node::kLateStep, "LateUpdate", &Component::LateUpdate); }

void Stage::Broadcast(const char* step, const std::function<void(Component&)>& call) {
    // Collected first, so that a callback that changes the tree does not disturb the walk.
    // m_Running is tested just before each call, as an earlier callback may have changed it.
    std::vector<Component*> components;
    for (const auto& root : Roots())
        root->VisitComponents(false, [&](Component& component) { components.push_back(&component); });
    for (Component* component : components)
        if (component->m_Running) Call(*component, step, std::cref(call));
}

void Stage::LogFailure(const Component& component, const char* step) {
    LogCurrentException(TypeName(typeid(component)) + "::" + step + " of " + component.GetNode().Path());
}

void Stage::QueueDestruction(Node& node) { doomedNodes.emplace_back(node); }
void Stage::QueueDestruction(Component& component) { doomedComponents.emplace_back(component); }

void Stage::Retire(Component& component) {
    // Runs at most once for a component, even if its own callbacks lead back here. One that never
    // awoke gets no OnDestroy.
    if (std::exchange(component.m_Retired, true)) return;
    component.FollowActivity();
    if (component.m_Awoken) Call(component, "OnDestroy", &Component::OnDestroy);
}

void Stage::EndLifetimes(Node& node) {
    node.EndLifetime();
    for (const auto& component : node.m_Components) component->EndLifetime();
    for (const auto& child : node.m_Children) EndLifetimes(*child);
}

void Stage::DestroyNow(Node& node) {
    node.m_Held = true;
    node.RefreshActivity();
    // The list is made before the first OnDestroy runs, so the test leaves out a component that an
    // earlier callback has moved out of this node.
    for (Component* component : node.GetAllInChildren<Component>(true))
        if (component->GetNode().IsWithin(node)) Retire(*component);
    // Ownership leaves the tree here, but the memory is freed only on return, after the sweep.
    const std::unique_ptr<Node> owned = TakeOut(node.Siblings(), node);
    EndLifetimes(node);
    // The locals of its routines may still point into it.
    Scheduler::Sweep();
}

void Stage::DestroyNow(Component& component) {
    Retire(component);
    const std::unique_ptr<Component> owned = TakeOut(component.GetNode().m_Components, component);
    component.EndLifetime();
    Scheduler::Sweep();
}

void Stage::DestroyQueued() {
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        // Each list is swapped for an empty one before it is walked, since OnDestroy may queue
        // more; the outer loop goes on until both stay empty. An object queued twice is destroyed
        // once, as its second Ref is null by then.
        for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
            if (component) DestroyNow(*component);
        for (const Ref<Node>& node : std::exchange(doomedNodes, {}))
            if (node) DestroyNow(*node);
    }
    Scheduler::Sweep();
}

bool Stage::DestroyRoots(bool keptOnesToo) {
    bool any = false;
    for (const auto& root : Roots()) {
        if (keptOnesToo || !root->m_Kept) {
            root->Destroy();
            any = true;
        }
    }
    // Erases from Roots(), so it has to come after the loop over them. A root that an OnDestroy
    // creates meanwhile is not part of this pass.
    DestroyQueued();
    return any;
}

}  // namespace scoop
