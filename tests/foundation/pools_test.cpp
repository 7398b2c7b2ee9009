/*
 * Checks the two object pools: SpawnPool, which keeps a configurable bin per template, and
 * Pooling, which hands out objects by template name. Instances go from a bin to the scene and
 * back, and the cases follow them through limits, culling, scene changes and destruction. Bins are
 * configured before they are added. Destruction takes effect at a later step, so several cases
 * advance a frame before looking at a reference.
 */
#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particles.hpp"
#include "foundation/pooling/pooling.hpp"
#include "foundation/pooling/spawn_pool.hpp"
#include "support/engine_test.hpp"

namespace scoop {
namespace {

const Template kCoin("Coin", [](Node&) {});
// An effect lasts its duration plus the life of its last particles, here 1 + 0.5 = 1.5 seconds.
const Template kSpark("Spark", [](Node& root) { root.Add<Particles>(ParticleSettings{.duration = 1, .life = 0.5f}); });
const RegisterTemplate kCrumb("Prefabs/TestCrumb", [](Node&) {});
const RegisterScene kEmpty("Empty", [] {});

class Pools : public EngineTest {
protected:
    Pools() {
        // The pool is marked as persistent before the scene is loaded, so that it outlives this
        // load and the one made inside a test.
        Node::Build(nullptr, "SpawnPool", [](Node& node) { node.Add<SpawnPool>().persistBetweenScenes = true; });
        LoadScene("Empty");
    }

    SpawnBin bin{kCoin};
};

TEST_F(Pools, TheHardLimitHoldsUntilAnInstanceComesBack) {
    bin.useHardLimit = true;
    bin.hardLimit = 2;
    SpawnPool::addBin(bin);
    // A second bin for the same template does not replace the first: the limit of 2 still refuses
    // the third spawn below. Spawning by template or by name draws on the same bin.
    SpawnPool::addBin(SpawnBin(kCoin));
    EXPECT_EQ(SpawnPool::binFor("Coin")->FreeCount(), 2);

    Node* first = SpawnPool::spawn(kCoin);
    ASSERT_TRUE(SpawnPool::spawn("Coin"));
    EXPECT_FALSE(SpawnPool::spawn(kCoin));
    SpawnPool::despawn(first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(SpawnPool::spawn(kCoin, {3, 4}), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->Position(), Vec2(3, 4));
}

TEST_F(Pools, ABinThatCannotGrowGivesNoneWithOrWithoutAHardLimit) {
    for (const bool limited : {false, true}) {
        SpawnBin coins(kCoin);
        coins.initialCount = 1;
        // With one instance and no growth the second spawn yields nothing, even when the hard
        // limit of 3 leaves room for two more.
        coins.growCount = 0;
        coins.useHardLimit = limited;
        coins.hardLimit = 3;
        SpawnPool::addBin(coins);
        EXPECT_TRUE(SpawnPool::spawn(kCoin)) << limited;
        EXPECT_FALSE(SpawnPool::spawn(kCoin)) << limited;
        // The bin has to go before the next round, because a new bin for a template that already
        // has one would not take effect.
        SpawnPool::removeBin(SpawnPool::binFor(kCoin));
    }
}

TEST_F(Pools, DespawningTwiceDestroysAndTheBinSkipsTheRemains) {
    SpawnPool::addBin(bin);
    const Ref<Node> coin = SpawnPool::spawn(kCoin);
    SpawnPool::despawn(coin);
    SpawnPool::despawn(coin);
    // The second despawn marks the coin for destruction, but the node exists until the step.
    // Spawning in between shows that the bin does not hand out a node about to vanish.
    const Ref<Node> next = SpawnPool::spawn(kCoin);
    Step();
    EXPECT_FALSE(coin);
    EXPECT_TRUE(next);
}

TEST_F(Pools, EachCullTakesAboutHalfTheSurplus) {
    bin.initialCount = 10;
    bin.cullSurplus = true;
    bin.cullInterval = 5;
    SpawnPool::addBin(bin);
    // Each wait spans a little over two cull intervals. The free count goes 10, 7, 5 and then
    // stays, so culling stops at a floor instead of emptying the bin.
    for (const int left : {7, 5, 5}) {
        Wait(10.1s);
        EXPECT_EQ(SpawnPool::binFor(kCoin)->FreeCount(), left);
    }
}

TEST_F(Pools, OnlyPersistingBinsOutliveASceneAndTheyForgetWhatWentWithIt) {
    bin.persistBetweenScenes = bin.useHardLimit = true;
    bin.hardLimit = 1;
    SpawnPool::addBin(bin);
    SpawnPool::addBin(SpawnBin(kSpark));
    const Ref<Node> lost = SpawnPool::spawn(kCoin);
    LoadScene("Empty");

    EXPECT_FALSE(lost);
    // With a limit of 1, this spawn succeeds just because the bin dropped the instance that was
    // destroyed with the old scene.
    EXPECT_TRUE(SpawnPool::spawn("Coin"));
    ExpectError("Spark: no spawn bin");
    EXPECT_FALSE(SpawnPool::spawn("Spark"));
}

TEST_F(Pools, EffectsComeBackByThemselvesAndBinsGoByComponent) {
    SpawnBin sparks(kSpark);
    sparks.returnWhenEffectEnds = true;
    SpawnPool::addBin(sparks);
    SpawnPool::addBin(bin);
    const Ref<Node> spark = SpawnPool::spawn(kSpark);
    Wait(1.4s);
    EXPECT_TRUE(spark->IsActive());
    Wait(0.2s);
    EXPECT_FALSE(spark->IsActive());

    SpawnPool::RemoveBinsOfComponentType<Particles>();
    Step();
    EXPECT_FALSE(spark);
    EXPECT_TRUE(SpawnPool::canAddBin("Spark"));
    EXPECT_FALSE(SpawnPool::canAddBin("Coin"));
}

TEST_F(Pools, NamedObjectsComeBackInRealTime) {
    Pooling& pool = Pooling::Instance();
    Node& crumb = pool.SpawnObject("TestCrumb");
    // Game time stands still from here on, so the delayed return can only complete if it runs on
    // real time: not yet back after 0.4 seconds, back after 0.6.
    Time::SetScale(0);
    pool.ReturnObject("TestCrumb", crumb, 0.5f);
    Wait(0.4s);
    EXPECT_NE(&pool.SpawnObject("TestCrumb"), &crumb);
    Wait(0.2s);
    EXPECT_EQ(&pool.SpawnObject("TestCrumb"), &crumb);
    EXPECT_ANY_THROW(pool.SpawnObject("NoSuchTemplate"));
}

}  // namespace
}  // namespace scoop
