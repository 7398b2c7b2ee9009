/*
 * Runs tweens and an animator on one node under a stepped clock, then checks where the node stands
 * and which callbacks ran. Slides are linear, so an expected position is just the share of the
 * duration that has passed. Callbacks append to one shared string, so a single comparison proves
 * both their order and their number.
 */
#include "engine/tween/tween.hpp"

#include "engine/core/time.hpp"
#include "engine/world/animator.hpp"
#include "support/engine_test.hpp"

namespace scoop {
namespace {

struct TweenTest : EngineTest {
    Tween Slide(float to, float seconds) { return tween::LocalMoveX(node, to, seconds).SetEase(Ease::Linear); }
    float X() const { return node.LocalPosition().x; }

    Node& node = Node::Create("Mover");
    std::string log;
};

TEST(Ease, MatchesTheUsualCurves) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InCubic, 0.5f, 0.125f},    {Ease::InOutSine, 0.25f, 0.1464f},
        {Ease::OutBack, 0.5f, 1.0877f},   {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::OutElastic, 0.5f, 1.0156f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::Step, 0.99f, 0.0f}};
    for (const auto& [ease, progress, expected] : cases)
        EXPECT_NEAR(Evaluate(ease, progress), expected, 1e-3) << EnumName(ease);
}

TEST_F(TweenTest, FinishesBeforeAWaitOfTheSameLength) {
    node.Add<Component>().After(Seconds(0.5f), [&] { log += "wait"; });
    Slide(10, 0.5f).OnComplete([&] { log += "tween,"; });
    Step(30);
    EXPECT_EQ(log, "tween,wait");
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsPartsInOrder) {
    // One pass lasts 3 s: slide to 10 with the scaling beside it, callback at 1 s, pause until 2
    // s, slide to 30. At 2.5 s x is halfway from 10 to 30; at 3.5 s the second pass has gone back
    // to 0 and is halfway to 10.
    tween::Sequence(node)
        .Append(Slide(10, 1))
        .Join(tween::Scale(node, 2, 0.5f))
        .AppendCallback([&] { log += "c"; })
        .AppendInterval(1)
        .Append(Slide(30, 1))
        .SetLoops(2)
        .OnComplete([&] { log += "!"; });
    Wait(2.5);
    EXPECT_NEAR(X(), 20, 0.01);
    EXPECT_EQ(node.Scale().x, 2);
    Wait(1);
    EXPECT_NEAR(X(), 5, 0.01);
    Wait(2.5);
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(log, "cc!");
}

TEST_F(TweenTest, YoyoSeekDelayAndUnscaledTime) {
    const Tween swing = Slide(10, 1).SetLoops(-1, LoopType::Yoyo).SetUnscaled();
    // 1.25 s is a quarter of the way back: 10 - 2.5 = 7.5.
    swing.Goto(1.25f);
    EXPECT_NEAR(X(), 7.5, 0.01);
    Time::SetScale(0);
    Wait(1);
    EXPECT_NEAR(X(), 2.5, 0.01);
    swing.Kill(true);
    Time::SetScale(1);

    // At double speed the 1 s delay is over after 0.5 s. The slide reads its start only then, so
    // it runs from the moved 10 to 20 and is halfway when the second wait ends.
    Slide(20, 2).SetDelay(1).SetSpeed(2);
    Wait(0.25);
    node.SetLocalPosition({10, 0});
    Wait(0.75);
    EXPECT_NEAR(X(), 15, 0.01);
}

TEST_F(TweenTest, IsKilledByTargetOrIdAndDiesWithItsTarget) {
    const Object id;
    Slide(10, 1).SetId(id).OnComplete([&] { log += "completed"; });
    tween::Kill(id, true);
    Slide(99, 1).OnComplete([&] { log += "killed"; });
    tween::Kill(node);
    Wait(2);
    EXPECT_EQ(X(), 10);
    Slide(0, 1).OnComplete([&] { log += "orphan"; });
    node.Destroy();
    Wait(2);
    EXPECT_EQ(log, "completed");
}

TEST_F(TweenTest, AHandSteppedAnimatorRaisesItsEndCueOnce) {
    auto& animator = node.Add<Animator>();
    animator.SetEnabled(false);
    animator.AddState("Roll", {0.3f,
                               [&](float t) {
                                   node.SetLocalPosition({t, 0});
                               },
                               {{0.3f, [&] { log += "done"; }}}});
    animator.Play("Roll");
    Wait(1);
    EXPECT_EQ(X(), 0);
    // Sixty steps of 0.006 s make 0.36 s, past the state's 0.3 s, so the last ten or so would
    // expose a cue that fires again.
    for (int i = 0; i < 60; ++i) animator.Advance(0.006f);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(log, "done");
}

}  // namespace
}  // namespace scoop
