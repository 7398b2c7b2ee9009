/*
 * Checks when routines and tasks resume, on which clock and thread, and what ends them, then how
 * the workers share the processors with the main thread. Routines append to a log, whose order
 * shows in which frame and phase each part ran. Frames advance as a test calls Step or Wait, while
 * worker jobs run in real time, so tests with jobs wait for the workers or give them a few frames.
 * On Linux the system itself is asked for a thread's niceness, turn length and processors.
 */
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "engine/core/time.hpp"
#include "engine/core/workers.hpp"
#include "support/engine_test.hpp"

namespace scoop {
namespace {

struct Actor : Component {
    Routine Inner(std::string& log) {
        log += "i";
        // Even a wait of 0 seconds lasts until the next frame, which parts i from j.
        co_await Seconds(0);
        log += "j";
    }
    // The completion is taken by value while the test completes its own, so copies share one
    // answer.
    Task<int> Ask(Completion<int> answer, std::string& log) {
        const int value = co_await answer.GetTask();
        log += "answered";
        co_return value * 2;
    }
    void Start() override { started = true; }

    bool started = false;
};

struct RoutinesTest : EngineTest {
    Actor& actor = Node::Create("Actor").Add<Actor>();
    std::string log;
};

TEST_F(RoutinesTest, RunsAtOnceAndWaitsOnTheRightClock) {
    actor.StartRoutine([&]() -> Routine {
        co_await actor.Inner(log);
        co_await EndOfFrame();
        log += "e";
        co_await Seconds(0.5f);
        log += "g";
    });
    EXPECT_EQ(log, "i");
    Step();
    // One Step resumes the inner routine, returns to the outer one and still reaches the end of
    // the same frame.
    EXPECT_EQ(log, "ije");
    // At scale 0 the half second does not get shorter, while RealSeconds runs out. Afterwards 29
    // frames of a sixtieth of a second are too few, and the 30th makes up the 0.5.
    Time::SetScale(0);
    actor.After(RealSeconds(1), [&] { log += "r"; });
    Wait(1);
    Time::SetScale(1);
    Step(29);
    EXPECT_EQ(log, "ijer");
    Step();
    EXPECT_EQ(log, "ijerg");
}

TEST_F(RoutinesTest, OneThatStopsItselfFinishesItsSlice) {
    for (const Action& stop : {Action([&] { actor.StopAllRoutines(); }), Action([&] { actor.SetActive(false); })}) {
        log.clear();
        actor.StartRoutine([&]() -> Routine {
            co_await NextFrame();
            stop();
            log += "slice";
            co_await NextFrame();
            log += "never";
        });
        Step();
        // Switching the actor on again must not bring the stopped routine back, and the three
        // frames below would show it.
        actor.SetActive(true);
        Step(3);
        EXPECT_EQ(log, "slice");
    }
}

TEST_F(RoutinesTest, NoneResumesBeforeAPendingFirstFrameStep) {
    Ref<Actor> late;
    actor.After(NextFrame(), [&] { late = Node::Create("Late").Add<Actor>(); });
    // Due in the same frame as the one above and run after it, so late is already set. The new
    // actor must have been started in between.
    actor.After(NextFrame(), [&] { log = late->started ? "started" : "too early"; });
    Step();
    EXPECT_EQ(log, "started");
}

TEST_F(RoutinesTest, ATaskSurvivesDeactivationButNotDestruction) {
    const Completion<int> first, second;
    const Task<int> task = actor.Ask(first, log);
    actor.Ask(second, log);
    actor.SetActive(false);
    Step();
    first.Complete(21);
    // Only the first answer counts: 21 doubled is 42, and the later 1 changes nothing.
    first.Complete(1);
    EXPECT_EQ(task.Result(), 42);
    actor.GetNode().Destroy();
    Step();
    // The second task was still waiting when its actor was destroyed, so its answer adds nothing
    // to the log.
    second.Complete(1);
    EXPECT_EQ(log, "answered");
}

TEST_F(RoutinesTest, WorkComesBackOnTheMainThreadWithItsResultOrItsError) {
    ExpectError("routine: broken");
    actor.StartRoutine([&]() -> Routine {
        log += co_await Workers::RunAsync([] { return Workers::OnMainThread() ? "main" : "worker"; });
        log += Workers::OnMainThread() ? ", main" : ", worker";
        // The error is thrown again at the co_await, which ends the routine there and reports it
        // with the text expected above.
        co_await Workers::RunAsync([] { throw std::runtime_error("broken"); });
        log += ", never";
    });
    Step(4);
    EXPECT_EQ(log, "worker, main");
}

TEST_F(RoutinesTest, AWaitForTheWorkersEndsAtItsDeadlineOrWhenTheyAreDone) {
    std::atomic<bool> release = false;
    Workers::Run([&] {
        while (!release) std::this_thread::yield();
    });
    EXPECT_FALSE(Workers::WaitUntilIdle(std::chrono::steady_clock::now() + std::chrono::milliseconds(20)));
    release = true;
    // The job reads release, a local, so it must be over before the test returns.
    EXPECT_TRUE(Workers::WaitUntilIdle(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
}

#ifdef __linux__
struct Turns {
    int niceness = 0;
    // 0 where the system does not say.
    std::uint64_t lengthNs = 0;
};

// Describes the calling thread alone, so it has to run on the thread in question: Linux keeps a
// niceness for each thread, and a 0 passed to sched_getattr means the caller.
Turns OwnTurns() {
    // The system fills this in as raw bytes, so the order and widths of the fields must stay as
    // they are, 48 bytes together. The size tells it how much room there is.
    struct Attributes {
        std::uint32_t size = sizeof(Attributes);
        std::uint32_t policy;
        std::uint64_t flags;
        std::int32_t niceness;
        std::uint32_t priority;
        std::uint64_t runtimeNs, deadlineNs, periodNs;
    } attributes{};
    Turns turns{.niceness = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()))};
    if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) == 0) turns.lengthNs = attributes.runtimeNs;
    return turns;
}

// Work fetched ahead must not slow the frame being drawn: the workers give way to the threads that make it, which take
// a processor from a worker as soon as they wake.
TEST_F(RoutinesTest, WorkersGiveWayToTheFramesThreads) {
    const Turns before = OwnTurns();
    // 19 is the highest niceness, which leaves the workers no way to be nicer.
    if (before.niceness >= 19) GTEST_SKIP() << "started as nice as a thread can be";
    Workers::TakeShortTurns();
    const Turns frames = OwnTurns();
    Turns workers;
    Workers::Run([&] { workers = OwnTurns(); });
    // The worker writes to a local of this test, which may be read only once the job is done.
    Workers::WaitUntilIdle();
    EXPECT_GT(workers.niceness, frames.niceness);
    EXPECT_EQ(frames.niceness, before.niceness) << "the main thread keeps its own";
    if (frames.lengthNs == 0) GTEST_SKIP() << "the system does not say how long its turns are";
    EXPECT_LT(frames.lengthNs, workers.lengthNs);
}

// More workers than processors to run them would only keep the frame's threads waiting for one.
TEST_F(RoutinesTest, NoMoreWorkersRunAtOnceThanTheProcessorsThatThisMayUse) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 3) GTEST_SKIP() << "too few processors to leave some out";
    cpu_set_t two;
    CPU_ZERO(&two);
    // Takes the first two allowed processors, whatever their numbers: of 4, 6 and 7 it takes 4 and
    // 6. The check above guarantees that there are two to find.
    for (int cpu = 0, chosen = 0; chosen < 2; ++cpu) {
        if (!CPU_ISSET(cpu, &all)) continue;
        CPU_SET(cpu, &two);
        ++chosen;
    }
    // This limits the calling thread, and threads it starts from here on inherit the limit.
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    std::mutex mutex;
    int running = 0;
    int most = 0;
    for (int job = 0; job < 6; ++job) {
        Workers::Run([&] {
            {
                const std::lock_guard lock(mutex);
                most = std::max(most, ++running);
            }
            // Sleeping outside the lock lets the jobs overlap, and a sleeping job still counts as
            // running. Two at a time, the six take about 60 ms.
            std::this_thread::sleep_for(20ms);
            const std::lock_guard lock(mutex);
            --running;
        });
    }
    Workers::WaitUntilIdle();
    // Restored before the check, so that later tests have all their processors again even if it
    // fails.
    sched_setaffinity(0, sizeof all, &all);
    EXPECT_EQ(most, 2);
}
#endif

}  // namespace
}  // namespace scoop
