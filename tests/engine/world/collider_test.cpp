/*
 * Checks that colliders report when overlaps begin, last and end, and that the overlap test
 * respects rotation. A sensor on each node records a plus or minus with the other's name, so one
 * string shows the whole history in order.
 */
#include "engine/world/collider.hpp"

#include "support/engine_test.hpp"

namespace scoop {
namespace {

using ColliderTest = EngineTest;

struct Sensor : Component {
    std::string heard;
    int stays = 0;

    void OnTriggerEnter2D(Collider2D& other) override { heard += "+" + other.GetNode().Name(); }
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
    void OnTriggerExit2D(Collider2D& other) override { heard += "-" + other.GetNode().Name(); }
};

TEST_F(ColliderTest, BothSidesHearAnOverlapBeginAndEnd) {
    Node& cream = Node::Create("Cream");
    Node& spoon = Node::Create("Spoon");
    cream.Add<Collider2D>();
    spoon.Add<Collider2D>();
    auto& ofCream = cream.Add<Sensor>();
    auto& ofSpoon = spoon.Add<Sensor>();
    Wait(0.1s);
    spoon.SetPosition({2, 0});
    Wait(0.1s);
    EXPECT_EQ(ofCream.heard, "+Spoon-Spoon");
    EXPECT_GT(ofCream.stays, 0);

    // Still centred at x 2, the spoon grows until it reaches the cream again, so a change of scale
    // alone must start an overlap.
    spoon.SetScale(4);
    Wait(0.1s);
    spoon.SetActive(false);
    Wait(0.1s);
    EXPECT_EQ(ofCream.heard, "+Spoon-Spoon+Spoon-Spoon");
    // A node switched off is not told of the end itself; only the side still active hears the
    // exit.
    EXPECT_EQ(ofSpoon.heard, "+Cream-Cream+Cream");
}

TEST_F(ColliderTest, ATurnedBoxIsNotItsBounds) {
    auto& knife = Node::Create("Knife").Add<Collider2D>(Vec2(6, 0.2f));
    auto& crumb = Node::Create("Crumb").Add<Collider2D>(Vec2(0.5f), Vec2(1.5f));
    knife.GetNode().SetRotation(45);
    EXPECT_TRUE(knife.Overlaps(crumb));
    // Turned this way, the knife's upright bounds still reach about 2.19 each way and contain the
    // crumb near (1.5, 1.5), so a test of bounds alone would wrongly report a hit.
    knife.GetNode().SetRotation(-45);
    EXPECT_FALSE(knife.Overlaps(crumb));
}

}  // namespace
}  // namespace scoop
