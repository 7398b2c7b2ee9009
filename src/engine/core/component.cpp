/*
 * Keeps a component's callbacks in step with its node's activity and its own switch, and runs its
 * routines. FollowActivity first awakens the component if that is due, then calls OnEnable or
 * OnDisable only when the running state has changed. Routines are remembered weakly, so expired
 * ones can be dropped and the rest stopped together.
 */
#include "engine/core/component.hpp"

#include "engine/core/log.hpp"
#include "engine/core/stage.hpp"

namespace scoop {
namespace {

// The body is a parameter and so lives in this coroutine's frame, which keeps a lambda's captures
// alive while the inner routine runs.
Routine RunBody(std::function<Routine()> body) { co_await body(); }

Routine WaitThenAct(Delay delay, Action action) {
    co_await delay;  // NOLINT(clang-analyzer-cplusplus.Move): the routine's own copy, which nothing has moved from.
    if (action) action();
}

}  // namespace

void Component::SetActive(bool active) const { m_Node->SetActive(active); }

bool Component::IsActive() const { return m_Node->IsActive(); }

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    // Before Awake only the flag is stored; the first activation acts on it.
    if (m_Awoken) FollowActivity();
}

void Component::DestroyComponent() { Stage::QueueDestruction(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActive()) {
        Log::Warning("{} cannot start a routine while {} is inactive", TypeName(typeid(*this)), m_Node->Path());
        return {};
    }
    std::erase_if(m_Routines, [](const std::weak_ptr<Fiber>& fiber) { return fiber.expired(); });
    return RoutineHandle(std::move(routine).Start(GetLifetime(), &m_Routines));
}

RoutineHandle Component::StartRoutine(std::function<Routine()> body) { return StartRoutine(RunBody(std::move(body))); }

RoutineHandle Component::After(Delay delay, Action action) {
    return StartRoutine(WaitThenAct(std::move(delay), std::move(action)));
}

void Component::StopAllRoutines() {
    for (const auto& fiber : m_Routines) RoutineHandle(fiber).Stop();
    m_Routines.clear();
}

void Component::AwakeIfDue() {
    // The flag is exchanged last, so an inactive component stays due, yet before the call, so that
    // Awake cannot be entered twice.
    if (IsActive() && !m_Retired && !std::exchange(m_Awoken, true)) Stage::Call(*this, "Awake", &Component::Awake);
}

void Component::FollowActivity() {
    AwakeIfDue();
    // Worked out after Awake, which may itself have changed the switch.
    const bool running = m_Enabled && IsActive() && !m_Retired;
    if (std::exchange(m_Running, running) == running) return;
    if (running) {
        Stage::OnEnabled(*this);
        Stage::Call(*this, "OnEnable", &Component::OnEnable);
    } else {
        Stage::Call(*this, "OnDisable", &Component::OnDisable);
    }
}

}  // namespace scoop
