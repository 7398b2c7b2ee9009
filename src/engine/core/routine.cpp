/*
 * Runs coroutines in slices on the caller's thread. Start wraps one in a fiber and runs it to its
 * first wait, where Park notes what to resume and when; the scheduler's passes resume it once that
 * is due. An awaited routine shares its waiter's fiber. Stopping only marks a fiber, and Sweep
 * later destroys its root frame, so Sweep must not be called from inside a routine.
 */
#include "engine/core/routine.hpp"

#include <algorithm>

#include "engine/core/scheduler.hpp"
#include "engine/core/stage.hpp"
#include "engine/core/task.hpp"
#include "engine/core/time.hpp"

namespace scoop {
namespace {

std::vector<std::shared_ptr<Fiber>> fibers;

}  // namespace

std::shared_ptr<Fiber> Fiber::Schedule(std::coroutine_handle<> root, Lifetime owner) {
    return fibers.emplace_back(std::make_shared<Fiber>(root, std::move(owner)));
}

// The coroutine to resume may be one nested in the root. A one-second wait parked at 10 is due at
// 11, on the clock that its kind names.
void Fiber::Park(std::coroutine_handle<> next, Delay delay) {
    m_Next = next;
    m_DueTime = delay.seconds + (delay.kind == Delay::Kind::RealTime ? Time::Real() : Time::PreciseNow());
    m_ParkedFrame = Time::FrameCount();
    m_Delay = std::move(delay);
}

void Fiber::Resume() {
    if (!IsRunning()) return;
    // Until its next Park, a running fiber counts as waiting for a signal, which IsDue never finds
    // due.
    m_Delay = {Delay::Kind::Signal};
    m_Next.resume();
}

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(Handle routine) noexcept {
    promise_type& promise = routine.promise();
    // Control passes straight to the waiter. A root routine, or one whose fiber was stopped, stays
    // suspended here until Sweep.
    if (promise.caller && promise.fiber->IsRunning()) return promise.caller;
    promise.fiber->Stop();
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (caller && fiber->IsRunning())
        error = std::current_exception();
    else
        LogCurrentException("routine");
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

std::shared_ptr<Fiber> Routine::Start(Lifetime owner, std::vector<std::weak_ptr<Fiber>>* list) && {
    // From here Sweep frees the frame, and this object's destructor finds an empty handle.
    const Handle handle = std::exchange(m_Handle, {});
    std::shared_ptr<Fiber> fiber = Fiber::Schedule(handle, std::move(owner));
    handle.promise().fiber = fiber.get();
    if (list) list->push_back(fiber);
    fiber->Resume();
    return fiber;
}

void Routine::await_resume() const {
    if (m_Handle.promise().error) std::rethrow_exception(m_Handle.promise().error);
}

bool RoutineHandle::IsRunning() const {
    const auto fiber = m_Fiber.lock();
    return fiber && fiber->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto fiber = m_Fiber.lock()) fiber->Stop();
}

Delay RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

void TaskSignal::AddWaiter(Fiber& fiber, std::coroutine_handle<> next) {
    fiber.Park(next, {Delay::Kind::Signal});
    waiters.push_back(fiber.weak_from_this());
}

void TaskSignal::Finish() {
    done = true;
    // The list is taken out first, so that a resumed fiber can add a waiter without changing the
    // list being walked.
    for (const auto& waiter : std::exchange(waiters, {}))
        if (const auto fiber = waiter.lock()) fiber->Resume();
}

bool Scheduler::IsDue(const Fiber& fiber) {
    // Without this, Seconds(0) could be due again within the frame that parked it.
    if (fiber.m_ParkedFrame == Time::FrameCount()) return false;
    switch (fiber.m_Delay.kind) {
        case Delay::Kind::Frame: return true;
        case Delay::Kind::GameTime: return Time::PreciseNow() + Time::kTolerance >= fiber.m_DueTime;
        case Delay::Kind::RealTime: return Time::Real() + Time::kTolerance >= fiber.m_DueTime;
        case Delay::Kind::Condition: return fiber.m_Delay.condition();
        default: return false;
    }
}

void Scheduler::ResumeWhere(bool (*due)(const Fiber&)) {
    // A resumed fiber may start others and so grow the vector: hence an index, and a count that
    // leaves the new ones to a later pass.
    const std::size_t count = fibers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Stage::RunPendingStarts();
        Fiber& fiber = *fibers[i];
        try {
            if (fiber.IsRunning() && due(fiber)) fiber.Resume();
        } catch (...) {
            LogCurrentException("a routine's condition");
            fiber.Stop();
        }
    }
}

void Scheduler::ResumeDue() { ResumeWhere(IsDue); }

void Scheduler::ResumeEndOfFrame() {
    ResumeWhere([](const Fiber& fiber) { return fiber.m_Delay.kind == Delay::Kind::EndOfFrame; });
}

void Scheduler::Sweep() {
    // They leave the list first, because the destructors of their locals may start or stop others.
    std::vector<std::shared_ptr<Fiber>> ended;
    std::erase_if(fibers, [&](const std::shared_ptr<Fiber>& fiber) {
        if (fiber->IsRunning()) return false;
        ended.push_back(fiber);
        return true;
    });
    for (const auto& fiber : ended) fiber->m_Root.destroy();
}

void Scheduler::StopAll() {
    // Destructors run by Sweep may start new fibers, so this goes round until none is left.
    while (!fibers.empty()) {
        for (const auto& fiber : fibers) fiber->Stop();
        Sweep();
    }
}

}  // namespace scoop
