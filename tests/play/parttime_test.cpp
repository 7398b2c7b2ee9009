/*
 * Plays part-time shifts, in which a customer hints at a dessert, the player picks ingredients and
 * a cooking method, and recipes and pay are settled on the result screen. Arrive sets the remote
 * values before the mode is entered and returns its game controller, whose state and clock the
 * tests watch to act at an exact moment. Small helpers cook right or wrong, buy a hint or quit.
 * The tests follow gold and recipes through claiming, quitting and trying again. The last one
 * checks the choice of orders and the matching of ingredients without playing a shift.
 */
#include "data/user_data.hpp"
#include "engine/core/node.hpp"
#include "foundation/settings/game_setting.hpp"
#include "foundation/text/localization.hpp"
#include "foundation/utils/node_utils.hpp"
#include "modes/supermarket_parttime/part_time_job_config_so.hpp"
#include "modes/supermarket_parttime/parttime/pj_customer_controller.hpp"
#include "modes/supermarket_parttime/parttime/pj_done_controller.hpp"
#include "modes/supermarket_parttime/parttime/pj_game_controller.hpp"
#include "play/steps/home_steps.hpp"
#include "play/steps/milktea_steps.hpp"
#include "play/steps/parttime_steps.hpp"
#include "shell/rewards/coin_move_fx.hpp"
#include "shell/rewards/count_fx_manager.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

using Remote = std::map<std::string, std::string>;

// Waits before the picture so that movement can settle; callers give a longer or shorter time
// where the screen needs it.
void Shot(Player& player, const std::string& name, Player::Duration after = 0.6s) {
    player.Wait(after);
    player.Shot("parttime/" + name);
}

// Remote values go in after the home screen and before the job opens. The controller may be used
// across several visits within one session, as the tests that quit and come back do.
PJGameController& Arrive(Player& player, const Remote& remote = {}) {
    ReachHome(player);
    for (const auto& [key, value] : remote) SetRemoteValue(key, value);
    EnterPartTimeJob(player);
    return player.Find<PJGameController>();
}

// A save past the tutorial with two recipes known. Tests that expect nothing to be gained compare
// with that count of 2.
void SaveExperienced(const TestOptions& options = {}) {
    const auto edit = [](DBGameData& save) {
        save.data.SetUnlockPJRecipe(PJProduct::MangoTart);
        save.data.SetUnlockPJRecipe(PJProduct::IcedPineapple);
        UserData::SetDataInt("pj_is_first_time", 0);
    };
    SaveAtLevel(4, edit, options);
}

// Reads ingredients and method from the customer's order, so it suits whichever dessert was drawn.
void CookRight(Player& player) {
    const PJProductModel& order = WaitForDessertOrder(player);
    CookDessert(player, order.Ingredients(), order.CookingMethod());
}

// Counts on no order being satisfied by baked pumpkin alone.
void CookWrong(Player& player) { CookDessert(player, {PJIngredient::Pumpkin}, PJCookingMethod::Baking); }

void BuyFullRecipe(Player& player) {
    // The badge marks a hint that costs a video. A free hint has to be used up first, otherwise
    // this wait does not end.
    player.WaitFor("SuggestButton/AdBadge");
    player.Tap("SuggestButton");
    player.WaitFor("Order/Recipe");
}

void Quit(Player& player) {
    player.Tap("QuitButton");
    player.Tap("LeaveButton");
    DismissPrompts(player);
}

TEST(PartTimeJob, AFirstShiftPaysAndPutsItsRecipesOnSale) {
    SaveAtLevel(4);
    Play([](Player& player) {
        PJGameController& game = Arrive(player, {{"pj_starting_hint", "1"}, {"pj_vip_customer_rate", "0.0001"}});
        Shot(player, "01_start");
        player.Tap("GuideButton");
        Shot(player, "02_guide");
        player.Back();
        player.WaitGone("IngredientGuide");
        player.Tap("StartPanel/StartButton");
        Shot(player, "03_count_in", 1.1s);

        // Served at the vaguest hint, after buying something that it does not need.
        const PJProductModel& first = WaitForDessertOrder(player);
        Shot(player, "04_order", 1.2s);
        EXPECT_EQ(player.Read("Order"), PartTimeUtils::Localize("hint_", first.Product()));
        // Cooking with nothing picked only brings up the request to pick ingredients.
        player.Tap("CookButton");
        player.WaitFor(Label("pick ingredients"));
        player.Wait(3s);
        player.Tap("Trays");
        // There is no book to open before the first discovery.
        EXPECT_FALSE(player.Sees("RecipeButton"));
        const auto gold = Saved().gold;
        PickIngredient(player, PJIngredient::SoyMilk);
        // A locked ingredient is paid for and unlocked as soon as it is picked, and the save shows
        // it in the middle of the shift.
        EXPECT_EQ(Saved().gold, gold - 500);
        EXPECT_TRUE(Saved().data.IsUnlockPJIngredient(PJIngredient::SoyMilk));
        // Tapping a picked ingredient takes it out again. The soy milk has to go, or the dessert
        // would not match its recipe; it stays unlocked all the same.
        player.Tap("SelectedIngredientItem_0");
        player.Wait(1s);
        EXPECT_EQ(player.Read("SelectedIngredientItem_0"), "");
        for (PJIngredient ingredient : first.Ingredients()) PickIngredient(player, ingredient);
        Shot(player, "05_picker");
        player.Tap("DoneButton");
        player.Tap("PJCookingMethodItem_" + EnumName(first.CookingMethod()));
        Shot(player, "06_ready", 1s);
        player.Tap("CookButton");
        Shot(player, "07_served");
        player.WaitFor("Book");
        Shot(player, "08_discovery", 0.4s);
        player.WaitFor("Picker/Hand");
        Shot(player, "08_guide_hand");
        player.Tap("RecipeButton");
        Shot(player, "09_book");
        EXPECT_EQ(player.Count("RecipeBook/List/PJRecipeItem"), 1);
        player.Tap("RecipeBook/CloseButton");
        player.Tap("DoneButton");

        // A free hint and a wrong dessert, and then the right one.
        const PJProductModel& second = WaitForDessertOrder(player);
        player.Tap("SuggestButton");
        player.WaitFor(Label(PartTimeUtils::Localize("hint2_", second.Product())));
        player.WaitFor("SuggestButton/AdBadge");
        Shot(player, "09_hint2", 0.4s);
        CookWrong(player);
        Shot(player, "10_wrong", 1s);
        // Compares addresses: after the wrong dessert the order is the same object, so the same
        // customer is asking again.
        EXPECT_EQ(&WaitForDessertOrder(player), &second);
        ServeDessert(player);

        // Neither the skipped customer nor the one who waits in vain counts.
        WaitForDessertOrder(player);
        player.Tap("SkipButton");
        Shot(player, "11_skipped");
        WaitForDessertOrder(player);
        player.WaitUntil([&] { return game.CurrentTime() < 5; }, "the last seconds", 60s);
        Shot(player, "12_impatient");
        // The rate is raised before the next customer is drawn and lowered once that one enters,
        // so exactly this customer is a VIP and the later ones are ordinary.
        game.Customer().SetVipCustomerRate(1);
        player.WaitUntil([&] { return game.CurrentState() == PJGameState::NpcEntering; });
        game.Customer().SetVipCustomerRate(0);
        // Two desserts were served and two customers left without one, which does not move the
        // count.
        EXPECT_EQ(player.Read("Served"), "2/5");

        // A VIP, with every hint.
        WaitForDessertOrder(player);
        // Uses the free hint first, so that the next one is offered for a video.
        player.Tap("SuggestButton");
        BuyFullRecipe(player);
        Shot(player, "13_vip", 1.2s);
        // The VIP and two more customers bring the count from 2 to 5.
        for (int left = 3; left > 0; --left) ServeDessert(player);

        // Four ordinary desserts at 200 and one VIP dessert at 2000. Three served at the vaguest
        // hint add 200 each, the one served after the second hint adds 100, and the VIP with the
        // full recipe adds nothing: 800 + 2000 + 600 + 100 = 3500.
        constexpr int kPay = 4 * 200 + 2000 + 3 * 200 + 100;
        player.WaitFor("DoubleButton");
        Shot(player, "14_result");
        EXPECT_EQ(player.Read("Success/Gold"), std::to_string(kPay));
        // The found recipes are still unsaved on the result screen; claiming stores them.
        EXPECT_TRUE(Saved().data.pj_recipes.empty());
        const auto before = Saved().gold;
        player.Tap("ClaimButton");
        // The second tap must not pay again, as the check below allows kPay just once.
        player.Tap("ClaimButton");
        player.WaitFor("PopupUnlockPartTimeProduct");
        Shot(player, "15_on_sale");
        const DBGameData saved = Saved();
        EXPECT_EQ(saved.gold, before + kPay);
        // Five served desserts gave five recipes, so none of them was ordered twice in this shift.
        EXPECT_EQ(saved.data.pj_recipes.size(), 5u);
        EXPECT_EQ(saved.data.play_ice_cream_mode_count.Get("PartTimeJob"), 1);

        player.Tap("PopupUnlockPartTimeProduct/ShopButton");
        Shot(player, "16_fridge", 4s);
        for (const auto& [name, known] : saved.data.pj_recipes) {
            const PJProduct product = *ParseEnum<PJProduct>(name);
            // Only frozen desserts are looked for, since baked ones have no place in the ice cream
            // fridge.
            if (FindPartTimeProduct(product)->cookingMethod == PJCookingMethod::Freezing)
                EXPECT_TRUE(player.Sees("IceCreamFridge/" + SupermarketCodeOf(product))) << name;
        }
    });
}

TEST(PartTimeJob, QuittingLeavesNothingRunningAndPaysNothing) {
    SaveExperienced();
    Play([](Player& player) {
        PJGameController& game = Arrive(player);
        // Quits once while the customer is still coming in and once with the order open, because
        // different timers and animations are running at those moments.
        for (PJGameState moment : {PJGameState::NpcEntering, PJGameState::Ordering}) {
            player.Tap("StartPanel/StartButton");
            player.WaitUntil([&] { return game.CurrentState() == moment; });
            if (moment == PJGameState::Ordering) {
                WaitForDessertOrder(player);
                player.Tap("QuitButton");
                Shot(player, "17_quit_mid_order");
                player.Tap("LeaveButton");
                DismissPrompts(player);
            } else {
                Quit(player);
            }
            EnterPartTimeJob(player);
            // Gives anything left running from the abandoned shift three seconds to show itself,
            // as a changed state or as trays on the screen.
            player.Wait(3s);
            EXPECT_EQ(game.CurrentState(), PJGameState::None);
            EXPECT_FALSE(player.Sees("Trays"));
        }

        // The recipe guide opens behind the question.
        player.Tap("StartPanel/StartButton");
        WaitForDessertOrder(player);
        Shot(player, "17_started_again");
        // A right dessert has been served when the shift is left, so there is pay and perhaps a
        // recipe to lose. Neither may reach the save.
        CookRight(player);
        const auto gold = Saved().gold;
        player.Tap("QuitButton");
        Shot(player, "17_quit");
        player.WaitFor("Picker");
        player.Tap("LeaveButton");
        DismissPrompts(player);
        EnterPartTimeJob(player);
        player.Wait(3s);
        EXPECT_EQ(game.CurrentState(), PJGameState::None);
        EXPECT_EQ(player.Read("Served"), "0/5");
        EXPECT_EQ(Saved().gold, gold);
        EXPECT_EQ(Saved().data.pj_recipes.size(), 2u);
        // A shift counts and is reported from its start, so the three that were quit give three
        // plays and three reports, with no success.
        EXPECT_EQ(Saved().data.pj_play_times, 3);
        const auto reports = platform::Local().journal.Events("part_time");
        ASSERT_EQ(reports.size(), 3u);
        EXPECT_EQ(reports.back().Text("is_success"), "0");
        // At least two ingredients joined by hyphens and then the method, in the shape of
        // Sugar-Milk_Freezing.
        EXPECT_THAT(reports.back().Text("item_name"), testing::MatchesRegex("\\w+(-\\w+)+_(Freezing|Baking)"));
    });
}

TEST(PartTimeJob, TimeThatRunsOutOverAWrongDessertSendsTheCustomerAway) {
    SaveExperienced();
    Play([](Player& player) {
        // Unlike the milk-tea game's, the part-time job's limit keeps its fraction.
        PJGameController& game = Arrive(player, {{"pj_time_limit_per_customer", "10.5"}});
        player.Tap("StartPanel/StartButton");
        WaitForDessertOrder(player);
        // Everything but the last tap is prepared ahead, so that cooking can start at an exact
        // moment on the clock.
        player.Tap("Trays");
        PickIngredient(player, PJIngredient::Pumpkin);
        player.Tap("DoneButton");
        player.Tap("PJCookingMethodItem_Baking");
        // 10.5 less nine whole seconds is 1.5, which a float holds exactly, so the equality is
        // reliable. With a limit cut to 10 the clock would not stop at this value.
        player.WaitUntil([&] { return game.CurrentTime() == 1.5f; });
        player.Tap("CookButton");
        player.WaitUntil([&] {
            // Checked at each poll, so even a short return to the order after the time ran out is
            // caught.
            EXPECT_NE(game.CurrentState(), PJGameState::Ordering);
            return game.CurrentState() == PJGameState::NpcEntering;
        });
    });
}

TEST(PartTimeJob, NoGoldBuysNothingAndTryingAgainForfeitsTheShift) {
    SaveExperienced();
    Play([](Player& player) {
        PJGameController& game = Arrive(player, {{"pj_total_customer_serve_require", "1"}});
        // Puts 999 in place and keeps the old amount, which is restored below once the purchase
        // has been refused. The change is made in the live data and not through Saved().
        const auto gold = std::exchange(DBHelper::GameData().gold, 999);
        player.Tap("StartPanel/StartButton");
        WaitForDessertOrder(player);
        player.Tap("Trays");
        PickIngredient(player, PJIngredient::Mochi);
        player.WaitFor(Label("Not enough gold"));
        // A refused purchase must neither pick the ingredient nor unlock it.
        EXPECT_FALSE(game.IsSelectedAnyIngredient());
        EXPECT_FALSE(DBHelper::Progress().IsUnlockPJIngredient(PJIngredient::Mochi));
        DBHelper::GameData().gold = gold;
        player.Tap("DoneButton");
        ServeDessert(player);

        const auto before = Saved().gold;
        player.Tap("TryAgainButton");
        player.WaitFor("StartPanel");
        // The shift was finished, but trying again leaves its pay and recipes unclaimed.
        EXPECT_EQ(Saved().gold, before);
        EXPECT_EQ(Saved().data.pj_recipes.size(), 2u);

        // With one skin left every customer wears it, and a shift that earned nothing has nothing to claim.
        game.Customer().customerSkin = {game.Customer().CurrentSkin()};
        game.ClearGame();
        EXPECT_EQ(game.Customer().CurrentSkin(), game.Customer().customerSkin.front());
        // Jumps to the end of the cleared shift, which has served nobody, so the failure screen
        // appears and offers nothing to claim.
        game.SwitchGameState(PJGameState::GameOver);
        player.WaitFor("ResultScreen/Fail");
        Shot(player, "18_no_pay", 1.6s);
        EXPECT_FALSE(player.Sees("ClaimButton"));
        player.Tap("Fail/HomeButton");
        DismissPrompts(player);
    });
}

TEST(PartTimeJob, AShiftOfVipsAlonePaysDoubleOnEveryScreen) {
    for (const TestOptions& screen : {TestOptions{.height = 1422}, TestOptions{.width = 852}}) {
        // Written anew for each screen, so the second round does not start with the first one's
        // gold and recipes.
        SaveExperienced(screen);
        const auto session = [&](Player& player) {
            const std::string shots = screen.width == 852 ? "wide_" : "tall_";
            Localization::SetLanguage("pt");
            // One customer makes the whole shift, and the rate of 1 makes that customer a VIP.
            Arrive(player, {{"pj_vip_customer_rate", "1"}, {"pj_total_customer_serve_require", "1"}});
            // No show animation reports its end now, and the recipe book has to fill all the same.
            GameSetting::getInstance().ANIM_UI = false;
            Shot(player, shots + "start");
            player.Tap("StartPanel/StartButton");
            WaitForDessertOrder(player);
            BuyFullRecipe(player);
            Shot(player, shots + "order", 1.5s);
            player.Tap("Trays");
            player.Tap("TabCrops");
            Shot(player, shots + "picker");
            player.Tap("RecipeButton");
            Shot(player, shots + "book");
            // The two recipes of the save are listed at the least.
            EXPECT_GE(player.Count("RecipeBook/List/PJRecipeItem"), 2);
            player.Back();
            player.WaitGone("RecipeBook");
            player.Tap("DoneButton");
            ServeDessert(player);

            const auto gold = Saved().gold;
            player.WaitFor("DoubleButton");
            Shot(player, shots + "result");
            player.Tap("DoubleButton");
            // A VIP's dessert pays 2000, with no extra after the full recipe, and the video
            // doubles it to 4000.
            player.WaitUntil([&] { return Saved().gold == gold + 4000; }, "the doubled pay");
        };
        Play(session, screen);
    }
}

TEST(PartTimeJob, ItsCustomersStillFlyToItsBadgeAfterAMilkteaShift) {
    SaveAtLevel(7, [](DBGameData&) {
        UserData::SetDataInt("pj_is_first_time", 0);
        UserData::SetDataInt("mt_is_first_time", 0);
    });
    Play([](Player& player) {
        ReachHome(player);
        SetRemoteValue("pj_total_customer_serve_require", "1");
        SetRemoteValue("mt_total_customer_serve_require", "1");
        // The part-time screens are built before the milk-tea scene shows its own result, and outlive it.
        EnterPartTimeJob(player);
        // Leaves at once: the visit serves to build the part-time screens before the milk-tea game
        // runs.
        player.Tap("StartPanel/HomeButton");
        DismissPrompts(player);
        StartMilktea(player);
        MakeMilktea(player, TakeMilkteaOrder(player));
        player.Tap("ClaimButton");
        ReachHome(player);

        EnterPartTimeJob(player);
        WorkPartTimeShift(player);
        const Vec2 badge =
            MyUtils::GetLocalPosFromRectTransform(*player.Find<PJDoneController>().normalRewardTransform);
        // Collects the icons anew on each call, because they come and go, and drops the inactive
        // ones, whose targets say nothing about this flight.
        const auto flying = [] {
            std::vector<CoinMoveFX*> coins = CountFXManager::getInstance().panelHolder->GetAllInChildren<CoinMoveFX>();
            std::erase_if(coins, [](const CoinMoveFX* coin) { return !coin->IsActive(); });
            return coins;
        };
        // Waiting for at least one icon keeps the loop below from passing over an empty list.
        player.WaitUntil([&] { return !flying().empty(); }, "the customers' icons");
        for (const CoinMoveFX* coin : flying()) EXPECT_LT(Distance(coin->m_TargetMove, badge), 1);
    });
}

TEST(PartTimeJob, OrdersFitTheCustomerAndComeRoundInTurn) {
    SaveAtLevel(4);
    Play([](Player& player) {
        ReachHome(player);
        const std::vector menu{PJProduct::MangoTart, PJProduct::IcedPineapple, PJProduct::MatchaCake};
        PJOrderChooser chooser(menu);
        PJOrder last;
        // The matcha cake is for VIPs, which leaves two desserts for an ordinary customer. As no
        // order may repeat the one before, the six draws have to alternate between them. The first
        // draw has no predecessor to compare with.
        for (int i = 0; i < 6; ++i) {
            const PJOrder order = chooser.Choose(false, last);
            EXPECT_NE(order->Product(), PJProduct::MatchaCake);
            if (last) EXPECT_NE(order->Product(), last->Product());
            last = order;
        }
        EXPECT_EQ(chooser.Choose(true, last)->Product(), PJProduct::MatchaCake);
        // A menu without a VIP dessert still yields an order for a VIP, the vanilla ice cream,
        // which is not on that menu.
        EXPECT_EQ(PJOrderChooser({PJProduct::MangoTart}).Choose(true, nullptr)->Product(), PJProduct::VanillaIceCream);

        using enum PJIngredient;
        const PJProductModel twoMilks({1, PJProduct::VanillaIceCream, {Sugar, Milk, Milk}, PJCookingMethod::Freezing});
        // Order does not matter and an empty slot, None, is passed over.
        EXPECT_TRUE(twoMilks.IsMadeBy({Milk, None, Milk, Sugar}, PJCookingMethod::Freezing));
        EXPECT_FALSE(twoMilks.IsMadeBy({Milk, Milk, Sugar}, PJCookingMethod::Baking));
        // Three ingredients of the right kinds are not enough: the number of each counts, and here
        // one milk has become a second sugar. The next case is simply one milk short.
        EXPECT_FALSE(twoMilks.IsMadeBy({Milk, Sugar, Sugar}, PJCookingMethod::Freezing));
        EXPECT_FALSE(twoMilks.IsMadeBy({Milk, Sugar}, PJCookingMethod::Freezing));
    });
}

}  // namespace
}  // namespace scoop
