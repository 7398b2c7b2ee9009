/*
 * Checks rolled ice cream by counting the rolls that can be seen. Build makes an ice cream from a
 * recipe under a scaled holder, and ShownRolls counts the enabled pictures named "Roll" beneath
 * it. One test lays out a gallery of materials with a few eaten stages, and the other fills an
 * empty cup in the making stage.
 */
#include "content/game_resource_manager.hpp"
#include "icecream/roll/roll_ice_cream_controller.hpp"
#include "shell/kit/kit.hpp"
#include "support/data/saves.hpp"
#include "support/interface_test.hpp"

namespace scoop {
namespace {

class RollTest : public InterfaceTest {
protected:
    RollTest() {
        EditSave();
        GameResourceManager::getInstance().LoadSets();
    }

    RollIceCreamController& Build(const IceCreamCreationModel& model, bool making, Vec2 at = Vec2(0)) {
        Node& holder = kit::Group(canvas, "Holder", Center(at));
        holder.SetScale(0.46f);
        // Dereferenced unchecked, so the model must name a known cup.
        return *RollIceCreamController::GetIceCreamControllerFromModel(model, making, &holder);
    }

    static int ShownRolls(const RollIceCreamController& roll) {
        // Goes by node name and the image's own enabled flag, so renaming the "Roll" nodes would
        // turn the count into 0.
        return static_cast<int>(std::ranges::count_if(roll.GetNode().GetAllInChildren<Image>(), [](const Image* image) {
            return image->GetNode().Name() == "Roll" && image->IsEnabled();
        }));
    }
};

TEST_F(RollTest, EveryMaterialCanBeShownAndEachBiteTakesARoll) {
    kit::Backdrop(canvas);
    // Twelve recipes cover creams 1 to 8, cups 1 to 5, toppings 1 to 5 and decorations 1 to 9, the
    // last split over the left, middle and right slots.
    for (int i = 0; i < 12; ++i) {
        const IceCreamCreationModel model{.creamIndexs = {i % 8 + 1},
                                          .leftDecoIndex = std::array{1, 5, 8}[i % 3],
                                          .middleDecoIndex = std::array{2, 6, 9}[i / 3 % 3],
                                          .rightDecoIndex = std::array{3, 4, 7}[i % 3],
                                          .cupIndex = i % 5 + 1,
                                          .toppingIndex = i / 2 % 5 + 1};
        auto& roll = Build(model, false, {i % 3 * 210 - 210, 300 - i / 3 * 270});
        // The first nine stay whole. The bottom row has one, two and three bites taken, which
        // leaves 3, 2 and 1 rolls, so none of them is eaten yet.
        const int bites = std::max(i - 8, 0);
        roll.SetState(1 + bites);
        EXPECT_EQ(ShownRolls(roll), 4 - bites);
        EXPECT_EQ(roll.GetBiteFromState(), model.creamIndexs[0]);
        EXPECT_FALSE(roll.is_eaten);
    }
    player.Shot("making/roll_materials");
}

TEST_F(RollTest, TheCupFillsRollByRoll) {
    auto& roll = Build({.creamIndexs = {1}, .cupIndex = 1}, true);
    roll.HideCream();
    // Rolls are numbered from 1 to 4. The numbers just outside that range must show nothing and do
    // no harm.
    for (int number : {0, 5}) roll.ShowCream(number);
    EXPECT_EQ(ShownRolls(roll), 0);
    roll.ShowCream(1);
    EXPECT_EQ(ShownRolls(roll), 1);
    EXPECT_EQ(RollIceCreamController::GetIceCreamControllerFromModel({.cupIndex = 99}, false), nullptr);
}

}  // namespace
}  // namespace scoop
