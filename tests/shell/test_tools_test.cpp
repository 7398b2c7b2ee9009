/*
 * Checks the grading of frame rates in the profiler and the aiming and firing of a test toy by
 * letter keys.
 */
#include "engine/input/letter_keys.hpp"
#include "shell/test_mode/my_mini_profiler.hpp"
#include "shell/test_mode/test_toys.hpp"
#include "support/engine_test.hpp"

namespace scoop {
namespace {

using TestTools = EngineTest;

TEST_F(TestTools, AFrameRateIsGradedAgainstItsTarget) {
    using enum MyMiniProfiler::FPSStatus;
    // The grades follow the share of the target: of 60 frames, 30 is a half, 40 two thirds, 50
    // five sixths and 55 eleven twelfths.
    for (const auto& [rate, status] : {std::pair{30, Bad}, {40, Warning}, {50, Medium}, {55, Good}})
        EXPECT_EQ(MyMiniProfiler::StatusOf(rate, 60), status) << rate;
}

TEST_F(TestTools, TheBulletIsShotWhereItWasAimed) {
    Node& node = Node::Create("Bullet");
    auto& body = node.Add<DriftingBody>();
    auto& bullet = node.Add<BouncingBullet>();
    bullet.m_ShotDirCenter = node.AddChild("Centre");
    // The tip starts straight above the centre, so the aim has no sideways part until x has been
    // held; c then fires, and the shot's sideways speed is 15.
    bullet.m_ShotDirObj = bullet.m_ShotDirCenter->AddChild("Tip", Center(0, 2));
    LetterKeys::Feed('x', true);
    Step(18);
    LetterKeys::Feed('x', false);
    LetterKeys::Feed('c', true);
    Step(4);
    EXPECT_NEAR(body.velocity.x, 15, 0.01);
}

}  // namespace
}  // namespace scoop
