/*
 * Plays a part-time shift with VIPs alone until one of them orders a dessert already found in that
 * shift, then checks that the recipe book opens on its card without a lock.
 */
#include <set>

#include "data/user_data.hpp"
#include "modes/supermarket_parttime/parttime/pj_game_controller.hpp"
#include "play/steps/home_steps.hpp"
#include "play/steps/parttime_steps.hpp"
#include "support/data/saves.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

TEST(PartTimeRecipeBook, ADessertFoundEarlierInTheShiftOpensOnTheBooksCard) {
    SaveAtLevel(4, [](DBGameData&) { UserData::SetDataInt("pj_is_first_time", 0); });
    Play([](Player& player) {
        ReachHome(player);
        SetRemoteValue("pj_vip_customer_rate", "1");
        SetRemoteValue("pj_total_customer_serve_require", "9");
        EnterPartTimeJob(player);
        player.Tap("StartPanel/StartButton");

        // Only a few desserts are for VIPs, so a VIP soon asks again for one that was found a moment ago.
        std::set<PJProduct> found;
        for (;;) {
            const PJProductModel& order = WaitForDessertOrder(player);
            // Leaves before cooking, so the repeated order is still open when the book is looked
            // at.
            if (found.contains(order.Product())) break;
            found.insert(order.Product());
            CookDessert(player, order.Ingredients(), order.CookingMethod());
            SeeCustomerOff(player);
        }
        player.Tap("Trays");
        player.Tap("RecipeButton");
        player.WaitFor("RecipeBook/Current/Picture");
        EXPECT_FALSE(player.Sees("RecipeBook/Current/Lock"));
        // The find is not saved during the shift, so the open card must come from what the shift
        // itself remembers.
        EXPECT_TRUE(Saved().data.pj_recipes.empty());
    });
}

}  // namespace
}  // namespace scoop
