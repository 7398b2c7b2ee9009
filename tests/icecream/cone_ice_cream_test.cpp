/*
 * Checks the cone through its life: being made, being eaten in four stages, and finished. Each
 * test builds cones from a recipe through GetIceCreamControllerFromModel and then steps them with
 * SetState or SetMakingState. What is checked is the visible result, such as where the next bite
 * lies, which nodes show and which cream pictures are enabled.
 */
#include "icecream/cone/cone_ice_cream_controller.hpp"
#include "icecream/made/find_material.hpp"
#include "icecream/made/topping_object.hpp"
#include "shell/kit/kit.hpp"
#include "support/interface_test.hpp"

namespace scoop {
namespace {

class MadeConeTest : public InterfaceTest {
protected:
    MadeConeTest() { GameResourceManager::getInstance().LoadSets(); }

    // The factory's result is dereferenced unchecked, so the recipe needs a known cupIndex; an
    // unknown one such as 99 yields null.
    ConeIceCreamController& Build(const IceCreamCreationModel& recipe, bool making = false, Vec2 at = Vec2(0)) {
        Node& holder = kit::Group(canvas, "Holder", Center(at));
        holder.SetScale(0.42f);
        return *ConeIceCreamController::GetIceCreamControllerFromModel(recipe, making, &holder);
    }
};

TEST_F(MadeConeTest, EveryConeIsEatenInFourBitesEachLowerThanTheLast) {
    kit::Backdrop(canvas);
    // The indices vary the look from cone to cone. For index 1 the decorations are 3 and 4, for
    // index 4 they wrap round to 1 and 2, and the topping state runs through 1, 2, 0, 1, 2.
    for (int index = 1; index <= 5; ++index) {
        const IceCreamCreationModel recipe{.creamIndexs = {index + 1},
                                           .leftDecoIndex = std::array{1, 3, 6, 8}[index % 4],
                                           .rightDecoIndex = std::array{2, 4, 5, 7}[index % 4],
                                           .cupIndex = index,
                                           .toppingIndex = index,
                                           .toppingState = static_cast<ToppingState>(index % 3)};
        ConeIceCreamController& eaten = Build(recipe);
        // Starts above any position on the screen, so the first bite passes the comparison.
        float lastBite = 1e6;
        for (int state = 1; state <= 4; ++state) {
            eaten.SetState(state);
            ASSERT_TRUE(eaten.EatRect() && eaten.EatRect()->IsActive());
            EXPECT_LT(eaten.EatRect()->Position().y, lastBite);
            lastBite = eaten.EatRect()->Position().y;
            // A second cone is left standing in each state for the picture, with one row per
            // recipe and one column per state: x runs from -225 to 240.
            Build(recipe, false, {state * 155 - 380, 560 - index * 224}).SetState(state);
        }
        EXPECT_EQ(eaten.GetBiteFromState(), index + 1);
        // State 5 lies past the last bite: the cone is eaten and has no place left to bite.
        eaten.SetState(5);
        EXPECT_TRUE(eaten.is_eaten);
        EXPECT_EQ(eaten.EatRect(), nullptr);
    }
    player.Shot("making/cone_bites");
}

TEST_F(MadeConeTest, MakingChangesOnlyTheMakingStage) {
    ConeIceCreamController& cone =
        Build({.creamIndexs = {1}, .leftDecoIndex = 1, .cupIndex = 1, .toppingIndex = 1}, true);
    EXPECT_TRUE(player.Sees("Making/DecoLeft/Picture"));
    EXPECT_FALSE(player.Sees("State1"));
    // Leaving the making stage shows the first eating state. The decoration and topping from the
    // recipe went to the making stage alone, so this state has neither.
    cone.SetMakingState(false);
    EXPECT_FALSE(player.Sees("Making"));
    EXPECT_TRUE(player.Sees("State1"));
    EXPECT_FALSE(player.Sees("State1/DecoLeft/Picture"));
    EXPECT_EQ(cone.GetNode().GetInChildren<ToppingObject>(), nullptr);
}

TEST_F(MadeConeTest, ACreamWithTooFewSpritesLeavesTheLaterStagesBare) {
    // This is a copy, so cutting its sprites leaves the loaded material whole for other tests. It
    // has to outlive the cone's use of the pointer passed below.
    ICConeCreamSO cream = *FindMaterial<ICConeCreamSO>(IceCreamMaterialCategory::Cone_Ingredient, 1);
    cream.iceCreamSprites.resize(2);
    ConeIceCreamController& cone = Build({.cupIndex = 1});
    cone.SetIceCream(&cream);
    std::vector<bool> shown;
    shown.reserve(cone.m_IceCreamStates.size());
    // Sprites match the states by position: two sprites fill states 1 and 2, and the pictures of
    // states 3 and 4 are disabled rather than repeating an earlier sprite.
    for (const Ref<BaseIceCreamState>& state : cone.m_IceCreamStates)
        shown.push_back(dynamic_cast<ConeIceCreamState&>(*state).creamImgList.front()->IsEnabled());
    EXPECT_THAT(shown, testing::ElementsAre(true, true, false, false));
    EXPECT_EQ(ConeIceCreamController::GetIceCreamControllerFromModel({.cupIndex = 99}, false), nullptr);
}

}  // namespace
}  // namespace scoop
