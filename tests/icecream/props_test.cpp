/*
 * Drags milk tea props about a counter and listens to the events they send. The fixture sets up
 * two triggers, a cup with the drop zone tag and a jar with another tag, and builds a single prop
 * next to them. Note collects the events as words, so a test can check both which ones came and in
 * what order.
 */
#include "engine/world/camera.hpp"
#include "icecream/props/milktea_utils.hpp"
#include "icecream/props/prop_views.hpp"
#include "support/data/saves.hpp"
#include "support/interface_test.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PropsTest : public InterfaceTest {
protected:
    PropsTest() {
        EditSave();
        Node::Create("Camera").Add<Camera>();
        props::AddTrigger(counter, "Cup", {0, 3}, {1, 1}, MilkteaProp::kDropZoneTag);
        props::AddTrigger(counter, "Jar", {2, 0}, {1, 1}, "Other");
    }

    template <class Prop>
    Prop& Build() {
        const auto view = [](Node& root) { props::BuildProp(root.Add<Prop>(), {1, 1}, {0.5f, 0.5f}); };
        // The template keyword is needed because the type of view depends on Prop, which makes
        // this whole call a dependent expression.
        return Node::Build(&counter, "Prop", view).template Require<Prop>();
    }

    template <class... Args>
    void Note(Event<Args...>& event, const char* word) {
        // Keeps just the pointer to the word, so it has to outlive the event; the string literals
        // used here do.
        event.Add(nullptr, [this, word](Args...) { heard.emplace_back(word); });
    }

    Node& counter = Node::Create("Counter");
    std::vector<std::string> heard;
};

TEST_F(PropsTest, ATrayIsUsedOnlyWhileActiveAndOnlyAtTheCup) {
    auto& tray = Build<MilkteaToppingTray>();
    const Sprite& look = props::AddSprite(tray, "Look", {0, 0});
    tray.m_SpriteRenderers = {look.GetNode().Require<Sprite>()};
    Note(tray.m_OnPickupTopping, "up");
    Note(tray.m_OnPutdownTopping, "down");
    Note(tray.m_OnPutTopping, "put");

    // Spooning is allowed first, so that being inactive is the one thing left to stop the drag. An
    // inactive tray also takes the disabled colour.
    tray.SetCanSpoon(true);
    tray.SetActive(false);
    player.Drag("Prop", "Cup");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_NEAR(look.color.r, MilkteaUtils::DISABLE_COLOR.r, 0.001);

    tray.SetActive(true);
    player.Drag("Prop", "Jar");
    player.Drag("Prop", "Cup");
    // The jar gives "up", "down" with nothing put. The cup adds "put" before "down".
    EXPECT_THAT(heard, ElementsAre("up", "down", "up", "put", "down"));
    EXPECT_FALSE(tray.m_Spoon->IsActive());
}

TEST_F(PropsTest, AStackShrinksOnlyByPutsAndRefills) {
    auto& lids = Build<MilkteaLidHolder>();
    for (int i = 0; i < 3; ++i) lids.m_Pieces.emplace_back(lids.GetNode().AddChild("Lid"));
    Note(lids.m_OnPutdownLid, "down");
    Note(lids.m_OnPutLid, "put");
    player.Step();
    lids.Offer();
    // A drop on the jar costs no lid, so the first count below is still 3.
    player.Drag("Prop", "Jar");

    // Each round expects one lid fewer, and the check after the last lid refills the stack to 3.
    // For lids "down" comes before "put", the reverse of the tray.
    for (int left : {3, 2, 1, 3}) {
        EXPECT_EQ(player.Count("Lid"), left);
        heard.clear();
        player.Drag("Prop", "Cup");
        EXPECT_THAT(heard, ElementsAre("down", "put"));
        lids.CheckRemainingLids();
    }
}

TEST(MilkteaUtilsTest, NamesTheCupsSkinsAndAnimations) {
    using enum MilkTea_Topping;
    EXPECT_EQ(MilkteaUtils::GetMilktea_ToppingAnim(Boba_White), "topping_1");
    EXPECT_EQ(MilkteaUtils::GetMilktea_ToppingAnim(Jelly_Cheese), "topping_2");
    EXPECT_EQ(MilkteaUtils::GetMilktea_ToppingAnim(None), "");
    // Ties the jelly check to the names in the enum: a new topping has to start with "Jelly"
    // exactly when MilkTea_IsJelly accepts it.
    for (MilkTea_Topping topping : EnumValues<MilkTea_Topping>())
        EXPECT_EQ(MilkteaUtils::MilkTea_IsJelly(topping), EnumName(topping).starts_with("Jelly"));
}

}  // namespace
}  // namespace scoop
