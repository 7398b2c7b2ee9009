#pragma once

#include <optional>
#include <type_traits>
#include <variant>

#include "engine/core/routine.hpp"

namespace scoop {

// What a task and its waiters share, apart from the value.
struct TaskSignal {
    bool done = false;
    std::exception_ptr error;
    std::vector<std::weak_ptr<Fiber>> waiters;

    void AddWaiter(Fiber& fiber, std::coroutine_handle<> next);
    void Finish();
};

template <class T>
struct TaskState : TaskSignal {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct TaskResult {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    void return_value(T value) { state->value = std::move(value); }
};
template <>
struct TaskResult<void> {
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
    void return_void() {}
};

// A result that comes later. As a coroutine it runs at once up to its first wait and goes on whether or not the Task is
// kept. A member function's task survives its object's deactivation but not its destruction; any other belongs to no
// one. Completing it resumes its waiters inline. An exception is logged and passed on to them.
// Do not write one as a capturing lambda: the captures are gone after the first wait.
template <class T = void>
class Task {
public:
    struct promise_type : TaskResult<T> {
        Lifetime owner;
        Fiber* fiber = nullptr;

        promise_type() = default;
        template <class First, class... Rest>
            requires std::derived_from<First, Object>
        explicit promise_type(First& self, Rest&...) : owner(self.GetLifetime()) {}

        Task get_return_object() {
            fiber = Fiber::Schedule(std::coroutine_handle<promise_type>::from_promise(*this), owner).get();
            return Task(this->state);
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            fiber->Stop();
            this->state->Finish();
            return {};
        }
        void unhandled_exception() {
            LogCurrentException("task");
            this->state->error = std::current_exception();
        }
    };

    explicit Task(std::shared_ptr<TaskState<T>> state) : m_State(std::move(state)) {}

    bool IsDone() const { return m_State->done; }
    // Only once it is done.
    T Result() const {
        if (m_State->error) std::rethrow_exception(m_State->error);
        if constexpr (!std::is_void_v<T>) {
            auto& value = m_State->value;
            if (!value) throw std::bad_optional_access();
            return *value;
        }
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        m_State->AddWaiter(*waiter.promise().fiber, waiter);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<TaskState<T>> m_State;
};

// The source of a task that a callback completes, such as a popup's answer. Copies share one result, and only the first
// completion counts.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(m_State); }
    bool IsDone() const { return m_State->done; }

    template <class... Value>
    void Complete(Value&&... value) const {
        const auto state = m_State;  // A waiter may replace this completion while it runs.
        if (state->done) return;
        state->value.emplace(std::forward<Value>(value)...);
        state->Finish();
    }

private:
    std::shared_ptr<TaskState<T>> m_State = std::make_shared<TaskState<T>>();
};

}  // namespace scoop
