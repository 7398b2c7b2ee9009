#include <atomic>
#include <thread>

#ifdef __linux__
#include <sys/resource.h>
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
        co_await Seconds(0);
        log += "j";
    }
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
    EXPECT_EQ(log, "ije");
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
        actor.SetActive(true);
        Step(3);
        EXPECT_EQ(log, "slice");
    }
}

TEST_F(RoutinesTest, NoneResumesBeforeAPendingFirstFrameStep) {
    Ref<Actor> late;
    actor.After(NextFrame(), [&] { late = Node::Create("Late").Add<Actor>(); });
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
    first.Complete(1);
    EXPECT_EQ(task.Result(), 42);
    actor.GetNode().Destroy();
    Step();
    second.Complete(1);
    EXPECT_EQ(log, "answered");
}

TEST_F(RoutinesTest, WorkComesBackOnTheMainThreadWithItsResultOrItsError) {
    ExpectError("routine: broken");
    actor.StartRoutine([&]() -> Routine {
        log += co_await Workers::RunAsync([] { return Workers::OnMainThread() ? "main" : "worker"; });
        log += Workers::OnMainThread() ? ", main" : ", worker";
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
    EXPECT_TRUE(Workers::WaitUntilIdle(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
}

#ifdef __linux__
// Work fetched ahead must not slow the frame being drawn: the workers give way to the threads that make it.
TEST_F(RoutinesTest, WorkersGiveWayToTheFramesThreads) {
    const int frames = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    if (frames >= 19) GTEST_SKIP() << "started as nice as a thread can be";
    std::atomic<int> workers = frames;
    Workers::Run([&] { workers = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); });
    Workers::WaitUntilIdle();
    EXPECT_GT(workers, frames);
    EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), frames) << "the main thread keeps its own";
}
#endif

}  // namespace
}  // namespace scoop
