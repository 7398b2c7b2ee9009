/*
 * Checks what outlives a scene: single instances, delayed calls and the switches of the debug log.
 * A scene registered here places a second copy of the service, so loading it tests both that the
 * first instance survives and that the newcomer gives way.
 */
#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/singleton_object.hpp"
#include "support/engine_test.hpp"

namespace scoop {
namespace {

struct Service : SingletonObject<Service> {};

const RegisterScene kScene("WithService", [] { Node::Create("Placed").Add<Service>(); });

using SingleInstances = EngineTest;
using DelayedCalls = EngineTest;
using DebugLog = EngineTest;

TEST_F(SingleInstances, TheFirstOutlivesScenesAndIsMadeAgainOnceDestroyed) {
    const Ref<Service> first = Service::getInstance("First");
    LoadScene("WithService");
    Step();
    // The name matters only when an instance has to be made, so the existing one keeps its own.
    EXPECT_EQ(Service::getInstance("Other").GetNode().Name(), "First");
    EXPECT_EQ(std::ranges::count(Node::Roots(), "Placed", &Node::Name), 0);

    first->GetNode().Destroy();
    Step();
    EXPECT_EQ(Service::getInstance("Other").GetNode().Name(), "Other");
}

TEST_F(DelayedCalls, FollowTheirClockAndSurviveScenesAndFailures) {
    std::string ran;
    Time::SetScale(0);
    // The exception must stay within its own call, or the ones queued after it would never run.
    CallFuncDelay::CallFunc(0, true, [] { throw std::runtime_error("spilt"); });
    CallFuncDelay::CallFunc(0, true, [&] { ran += "now "; });
    CallFuncDelay::CallFunc(0.1f, false, [&] { ran += "game"; });
    CallFuncDelay::CallFunc(0.5f, true, [&] { ran += "real "; });
    // Even a delay of 0 does not run inside the call but waits for a later step.
    EXPECT_EQ(ran, "");

    Scenes::LoadAsync("WithService");
    Wait(1s);
    // The flag selects real time, so those calls run while the scale is 0 and a scene loads. The
    // other call has to wait until game time moves again.
    EXPECT_EQ(ran, "now real ");
    Time::SetScale(1);
    Wait(0.2s);
    EXPECT_EQ(ran, "now real game");
}

TEST_F(DebugLog, WritesOnlyWithBothSwitchesOn) {
    ApplicationConfig::TEST_MODE = true;
    SimpleLog::LogError("unheard");
    ApplicationConfig::SHOW_LOG = true;
    SimpleLog::Log(1, nullptr, "a");
    SimpleLog::LogEvent("win", Json{{"level", 3}, {"mode", "x"}});
    SimpleLog::LogObject(Json{{"gold", 5}});
    // A lone 0xff byte is not valid UTF-8 and cannot be written as JSON, so the object is left out
    // of the log without an exception reaching the caller.
    SimpleLog::LogObject(Json("not UTF-8: \xff"));

    EXPECT_TRUE(Logged("1 null a "));
    EXPECT_TRUE(Logged("TRACKING: Log event:win ----> Params: level:3  -  mode:x  -  "));
    EXPECT_TRUE(Logged("Object: obj - {\"gold\":5}"));
    EXPECT_FALSE(Logged("not UTF-8"));
}

}  // namespace
}  // namespace scoop
