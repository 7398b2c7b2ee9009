#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.hpp"

namespace scoop {

// What a routine or a task waits for: `co_await Seconds(1)`. Made by the functions below.
struct Delay {
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Condition, Signal };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().fiber->Park(waiter, std::move(*this));
    }
    void await_resume() const {}
};

inline Delay NextFrame() { return {Delay::Kind::Frame}; }
// Resumes after this frame has been drawn, when the screen can be read.
inline Delay EndOfFrame() { return {Delay::Kind::EndOfFrame}; }
// A timed wait lasts at least until the next frame.
inline Delay Seconds(double seconds) { return {Delay::Kind::GameTime, seconds}; }
inline Delay RealSeconds(double seconds) { return {Delay::Kind::RealTime, seconds}; }
// Goes on at once if the condition holds, and otherwise checks it once a frame.
inline Delay Until(std::function<bool()> condition) { return {Delay::Kind::Condition, 0, std::move(condition)}; }

// One running routine or task together with the routines that it awaits. Its frames are freed between callbacks, never
// while they run, so it may be stopped from anywhere.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    Fiber(std::coroutine_handle<> root, Lifetime owner) : m_Root(root), m_Next(root), m_Owner(std::move(owner)) {}

    // Makes a fiber that the scheduler knows; the caller runs its first slice.
    static std::shared_ptr<Fiber> Schedule(std::coroutine_handle<> root, Lifetime owner);
    void Park(std::coroutine_handle<> next, Delay delay);
    void Resume();
    void Stop() { m_Stopped = true; }
    bool IsRunning() const { return !m_Stopped && !m_Owner.Ended(); }

private:
    friend class Scheduler;
    std::coroutine_handle<> m_Root;
    std::coroutine_handle<> m_Next;
    Lifetime m_Owner;
    Delay m_Delay{Delay::Kind::Signal};
    double m_DueTime = 0;
    long long m_ParkedFrame = 0;
    bool m_Stopped = false;
};

// A coroutine that does timed work for a component. It does nothing until it is started (Component::StartRoutine) or
// awaited; awaiting runs it as part of the waiter. Take parameters by value: references dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Fiber* fiber = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr error;

        struct Finish : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle routine) noexcept;
        };
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Runs up to the first wait. The routine ends when its owner does.
    std::shared_ptr<Fiber> Start(Lifetime owner, std::vector<std::weak_ptr<Fiber>>* list = nullptr) &&;

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> waiter) {
        Fiber& fiber = *waiter.promise().fiber;
        m_Handle.promise().fiber = &fiber;
        m_Handle.promise().caller = waiter;
        if (!fiber.IsRunning()) return std::noop_coroutine();
        return m_Handle;
    }
    void await_resume() const;

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Handle m_Handle;
};

// Names a started routine. Awaiting it waits until that routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : m_Fiber(std::move(fiber)) {}

    bool IsRunning() const;
    // Harmless on an empty or finished handle. A routine that stops itself runs on to its next wait.
    void Stop() const;
    Delay operator co_await() const;

private:
    std::weak_ptr<Fiber> m_Fiber;
};

}  // namespace scoop
