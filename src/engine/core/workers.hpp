#pragma once

#include <chrono>
#include <functional>

#include "engine/core/task.hpp"

namespace scoop {

// Work off the main thread, with its completion back on it at the start of a later frame.
class Workers {
public:
    // An exception from the work is logged, and done still runs. With no done, the work is just started.
    static void Run(Action work, Action done = {});
    // The same as a task, whose waiters get the work's result or its exception.
    template <class Work, class Result = std::invoke_result_t<Work>>
    static Task<Result> RunAsync(Work work) {
        auto state = std::make_shared<TaskState<Result>>();
        Run(
            [state, work = std::move(work)]() mutable {
                try {
                    if constexpr (std::is_void_v<Result>)
                        work();
                    else
                        state->value = work();
                } catch (...) {
                    state->error = std::current_exception();
                }
            },
            [state] { state->Finish(); });
        return Task<Result>(state);
    }

    // Callable from any thread.
    static void PostToMainThread(Action action);
    static bool OnMainThread();
    // Blocks until no work is queued or running; a stepped clock uses it to keep runs repeatable.
    static void WaitUntilIdle();
    // The same, but no later than the deadline; true if all work is done.
    static bool WaitUntilIdle(std::chrono::steady_clock::time_point deadline);
    // The calling thread, and those that it makes from then on, ask for turns on a processor shorter than the workers',
    // so that one of them that wakes takes a processor from a worker at once. For the threads that make the frames:
    // the main thread, before it makes the threads of the software renderer.
    static void TakeShortTurns();
    // The calling thread, one of the game's own that does work ahead as a worker does, gives way to the threads that
    // make a frame as a worker does.
    static void GiveWay();
    // The processors that the game may use, which is also the most workers there are.
    static std::size_t Processors();

private:
    friend class Engine;
    static void Start();
    static void RunPosted();
    // Finishes the queued work and drops the completions.
    static void Stop();
};

}  // namespace scoop
