/*
 * Plays visits to the supermarket and checks them against the screen, the save and the cart. Most
 * tests write a save with SaveShopper and then run a session in Play, where the shared steps carry
 * the visit from the floor over the counter to the live. The basket reads as products, places and
 * sum, so "3/5 470" means three of five places taken for 470 gold. What a session saves is still
 * there in the next Play of the same test, which is how a later visit or a later day is checked.
 */
#include <gmock/gmock.h>

#include "content/game_data_manager.hpp"
#include "data/user_data.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/text/localization.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_frigde.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_main_panel.hpp"
#include "modes/supermarket_parttime/supermarket/popup_supermarket.hpp"
#include "modes/supermarket_parttime/supermarket/products.hpp"
#include "platform/local/local_services.hpp"
#include "steps/ad_steps.hpp"
#include "steps/home_steps.hpp"
#include "steps/live_steps.hpp"
#include "steps/making_steps.hpp"
#include "steps/supermarket_steps.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::SizeIs;
using Codes = std::vector<std::string>;

// The default clock moved on by a day, for a session in which the daily limits have started over.
const TestOptions kTomorrow{.wall = TestOptions().wall + 24h};

// Gives the game's own list and not a copy, so a test can swap an entry between two steps and see
// how the game copes.
std::vector<SupermarketBuyData>& Cart() { return GameDataManager::getInstance().m_SupermarketCartItem; }

Codes CartCodes() {
    Codes codes;
    for (const SupermarketBuyData& entry : Cart()) codes.push_back(entry.namecode);
    return codes;
}

Codes ReportedValues(const std::string& event, const std::string& key) {
    Codes values;
    for (const auto& each : platform::Local().journal.Events(event)) values.push_back(each.Text(key));
    return values;
}

// A level 2 player whose offers of the day are known.
void SaveShopper(int gold = 10000) {
    SaveAtLevel(2, [gold](DBGameData& save) {
        save.gold = gold;
        save.data.game_start_count = 1;
        save.data.supermarket_sale_combo = {Codes{"rainbow_cake", "ramen", "waffle"},
                                            Codes{"burger_meal", "noodle_night"}};
        // Dates the offers as today's, so that the visit keeps the combos above, on whose prices
        // the tests rely. With an older date the shelf is filled and dated anew.
        UserData::SetDataString("sm_sale_combo_shelf_last_date", DateTime::Today().ToString());
    });
}

void GoShopping(Player& player, const std::string& section = "NewArrival") {
    ReachHome(player);
    EnterSupermarket(player);
    WalkTo(player, section);
}

void Leave(Player& player) {
    player.Tap("ExitButton");
    player.Tap(Label("Exit level"));
    player.WaitGone("PopupSupermarket");
    // Clears whatever waits at home, so that a test can go straight back in with EnterSupermarket.
    DismissPrompts(player);
}

void Undo(Player& player) {
    player.Tap("Basket");
    // As long as the wait in TakeProduct, so that several undos in a row each meet a basket at
    // rest.
    player.Wait(1.1s);
}

std::string Basket(Player& player) { return player.Read("Basket"); }

TEST(Supermarket, ANewPlayersFirstSessionBeginsHere) {
    Play([](Player& player) {
        WatchIntro(player);
        EnterSupermarket(player, "supermarket/first");
        // The first visit offers no way out, and a hand points at the products until the third one
        // is taken.
        EXPECT_FALSE(player.Sees("ExitButton"));
        EXPECT_TRUE(player.Sees("ProductHand"));
        TakeProduct(player, "strawberry_donut");
        TakeProduct(player, "rainbow_cake");
        // Tapped without the wait of TakeProduct, so that the next check falls while the tea is
        // still on its way and Done is not yet ready.
        player.Tap("Aisle/bubble_tea");
        EXPECT_FALSE(player.CanTap("DoneButton"));
        player.WaitFor("DoneHand");
        EXPECT_FALSE(player.Sees("ProductHand"));
        // The donut's 120, the cake's 200 and the tea's 150 make 470.
        EXPECT_EQ(Basket(player), "3/5 470");
        SettleAndShoot(player, "supermarket/first", "basket");

        ScanCart(player, "supermarket/first");
        EXPECT_EQ(player.Read("Bill"), "Strawberry Donut x1 120 Rainbow Cake x1 200 Bubble Tea x1 150 Total 470");
        PayByCard(player, "supermarket/first");
        EXPECT_EQ(Saved().gold, 10000 - 470);
        EatCart(player, "supermarket/first");
        int rewards = 0;
        // The cart still lists the products after the live, so the expected reward is added up
        // from the product data instead of being written out here.
        for (const std::string& code : CartCodes()) rewards += FindProduct(code)->gold_reward;
        EXPECT_GE(Saved().gold, 10000 - 470 + rewards) << "viewers may have sent some more";

        ClaimLiveReward(player, "supermarket/first");
        EXPECT_THAT(DismissPrompts(player), IsSupersetOf({"PopupPlayerLevelUp", "PopupUnlockNewFeature"}));
        player.Shot("supermarket/first_home");
        EXPECT_EQ(Saved().level, 2);
        // The day's gift, and the quests of the day.
        const auto gold = Saved().gold;
        player.Tap("DailyLoginButton");
        player.Wait(0.7s);  // Till the popup has sprung open.
        player.Tap("PopupDailyLogin/ClaimButton");
        player.WaitFor("PopupDailyLogin/Stamp");
        player.Shot("supermarket/first_daily_gift");
        // Compared with the gold just before the claim, because the live and the new level have
        // changed it by amounts that are not fixed.
        EXPECT_GT(Saved().gold, gold);
        DismissPrompts(player);
        player.Tap("DailyQuestButton");
        player.Wait(0.6s);
        player.Shot("supermarket/first_quests");
        EXPECT_EQ(player.Count("PopupDailyQuest/GoButton"), 4);
        DismissPrompts(player);
        // The six steps must come once each and in this order, while the names below only have to
        // be among those reported.
        EXPECT_THAT(ReportedValues("live_stream", "step_number"), ElementsAre("1", "2", "3", "4", "5", "6"));
        EXPECT_THAT(ReportedValues("first_play_step", "step_name"),
                    IsSupersetOf({"Enter_SM", "Buy_SM_3", "Shopping", "Scan_3", "Paying", "BeginLive_SM", "EatSM_3"}));

        // Goes on with an ordinary ice cream, to show that a first session spent in the
        // supermarket leads into the usual round.
        TakeRequest(player);
        MakeCup(player, PlainCup());
        WaitOutDoneScreen(player);
        EatIceCreams(player);
        ClaimLiveReward(player);
    });
}

TEST(Supermarket, UndoKeepsWhatIsInFlightAndDropsWhatIsFading) {
    SaveShopper(500);
    Play([](Player& player) {
        GoShopping(player);
        TakeProduct(player, "strawberry_donut");
        player.Tap("Aisle/rainbow_cake");
        // The cake has not landed yet, so this takes out the donut, and its 120 no longer counts
        // against the 500 gold.
        player.Tap("Basket");
        player.Tap("Aisle/macaron_tower");
        // 200 and 180 are still in the air, which leaves 120.
        player.Tap("Aisle/bubble_tea");
        player.Tap("PopupNotEnoughGold/CloseButton");
        player.Wait(1.1s);
        // The cake's 200 and the tower's 180, without the donut that was undone.
        EXPECT_EQ(Basket(player), "2/5 380");

        // With gold to spare, the five places are the only limit from here on.
        DBHelper::GameData().gold = 5000;
        for (int i = 0; i < 3; ++i) TakeProduct(player, "strawberry_donut");
        EXPECT_EQ(player.Count("Aisle/strawberry_donut/Unit"), 2) << "an emptied place is filled again";
        // Cake, tower and three donuts fill all five places, so the tea is refused for want of
        // room and not of gold.
        player.Tap("Aisle/bubble_tea");
        player.WaitFor(Label("Cart full"));
        SettleAndShoot(player, "supermarket/cart", "full");

        player.Tap("Basket");
        // Pressed while the undone donut is still fading, which must not reach the counter: five
        // products less one leaves four.
        player.Tap("DoneButton");
        // A donut leads the list because the first of the three went into the place that the early
        // undo had freed, ahead of the cake.
        EXPECT_THAT(CartCodes(), ElementsAre("strawberry_donut", "rainbow_cake", "macaron_tower", "strawberry_donut"));
        Leave(player);
        // Gold is taken at the payment and not before, so leaving with a full cart costs nothing.
        EXPECT_EQ(DBHelper::GameData().gold, 5000);
    });
}

TEST(Supermarket, SalesAndCombosMakeABillThatAddsUp) {
    SaveShopper();
    Play([](Player& player) {
        GoShopping(player, "Offers");
        player.Shot("supermarket/offers");
        // The ramen at a fifth off: 260 less 52 is 208.
        EXPECT_EQ(player.Read("Offers/Sale[1]"), "208 260");

        // Neither the discount nor the name of a combo that was taken out again sticks to its slots.
        player.Tap("Offers/Combo[0]");
        SettleAndShoot(player, "supermarket/combo", "popup");
        EXPECT_EQ(player.Read("BuyButton"), "396");
        player.Tap("WatchButton");
        WatchVideo(player);
        player.Wait(1.1s);
        // A combo got by watching a video puts its three products in the basket at no price.
        EXPECT_EQ(Basket(player), "3/5 0");
        // The combo went in at one go but comes out one product at a time, so it takes three
        // undos.
        for (int i = 0; i < 3; ++i) Undo(player);
        WalkTo(player, "FastFood");
        TakeProduct(player, "french_fries");
        EXPECT_EQ(Basket(player), "1/5 120");

        WalkTo(player, "Offers");
        player.Tap("Offers/Combo[0]");
        player.Tap("BuyButton");
        player.Wait(1.1s);
        // The fries and the first combo hold four places. This combo needs two more, which would
        // make six, so it is refused whole.
        player.Tap("Offers/Combo[1]");
        player.Tap("BuyButton");
        player.WaitFor(Label("Cart full"));
        player.Back();
        // The refused combo has left the last place free, and a single product still fits there.
        player.Tap("Offers/Sale[1]");
        player.Wait(0.8s);
        // The fries' 120, the combo's 396 and the sale's 208 make 724.
        EXPECT_EQ(Basket(player), "5/5 724");

        ScanCart(player, "supermarket/combo");
        // The ramen from the sale keeps a line of its own, apart from the ramen inside the combo,
        // which is billed under the combo's single price.
        EXPECT_EQ(player.Read("Bill"), "French Fries x1 120 Ramen x1 208 Burger Meal 396 Total 724");

        // The floor was left while the sale's product was off the shelf.
        Leave(player);
        EnterSupermarket(player);
        WalkTo(player, "Offers");
        player.Tap("Offers/Sale[1]");
        player.Wait(1.1s);
        // The new visit starts with an empty basket, and the sale's product is back on its shelf
        // at the same price.
        EXPECT_EQ(Basket(player), "1/5 208");
    });
}

TEST(Supermarket, TheCounterNeverTakesMoreThanThePlayerHas) {
    SaveShopper(100);
    Play([](Player& player) {
        ReachHome(player);
        // In the test above, the video made a combo free. At 0.5 something is left to pay, so the
        // counter meets a bill that 100 gold has to answer for.
        SetRemoteValue("cf_combo_discount_percent_for_ads", "0.5");
        GoShopping(player, "Offers");
        player.Tap("Offers/Combo[0]");
        player.Tap("BuyButton");
        // The combo cannot be bought with 100 gold, but closing the warning leaves its popup open,
        // and the video is still on offer there.
        player.Tap("PopupNotEnoughGold/CloseButton");
        player.Tap("WatchButton");
        WatchVideo(player);
        ScanCart(player);
        player.Tap("PayButton");
        // Once the payment has begun there is no leaving, and the gold has already gone down in
        // the save, to 0 and not below.
        EXPECT_FALSE(player.CanTap("ExitButton"));
        EXPECT_EQ(Saved().gold, 0);
    });
}

TEST(Supermarket, TheMachinesAreFreeOnceADayAndTheirPrizesAreEaten) {
    SaveShopper();
    Play([](Player& player) {
        GoShopping(player, "Crane");
        player.Tap("Crane/PlayButton");
        player.Wait(2s);
        player.Shot("supermarket/crane");
        // One game takes two presses of the same button, and the free one ends with a prize in the
        // basket at a price of 0.
        player.Tap("Crane/PlayButton");
        EXPECT_EQ(Saved().data.supermarket_crane_play_count_today, 0);
        player.Wait(2s);
        EXPECT_EQ(Basket(player), "1/5 0");
        // The free game is used up, so this press leads to a video first.
        player.Tap("Crane/PlayButton");
        WatchVideo(player);
        // No second press follows here; the wait is long enough for the game to end by itself and
        // drop its prize.
        player.Wait(4s);

        WalkTo(player, "Premium");
        player.Shot("supermarket/premium");
        player.Tap("Premium/spicy_lobster");
        WatchVideo(player);
        WalkTo(player, "GiftMachine");
        player.Tap("GiftMachine/PlayButton");
        player.Wait(2.4s);
        player.Shot("supermarket/gift_machine");
        player.Wait(2s);
        WalkTo(player, "Noodle");
        player.Shot("supermarket/noodles");
        TakeProduct(player, "cup_noodles");

        ScanCart(player);
        // Two prizes from the crane, the lobster, the gift box and the noodles, in that order,
        // which puts the box at index 3.
        ASSERT_THAT(Cart(), SizeIs(5));
        EXPECT_TRUE(Cart()[3].is_gacha_box);
        // Only the noodles were bought for gold, so they alone make up the total.
        EXPECT_EQ(player.Read("Bill/Total"), "150");
        // A food that cannot be shown must not put the box after it out of step.
        Cart()[1].namecode = "withdrawn";
        PayByCard(player, "supermarket/prizes");
        EatCart(player, "supermarket/prizes");
        ClaimLiveReward(player);
        DismissPrompts(player);

        // Nothing of that visit is left in the next.
        ShopAndEat(player);
        EXPECT_THAT(CartCodes(), ElementsAre("strawberry_donut", "rainbow_cake", "bubble_tea"));
    });
    // Both games count, the free one and the one after the video.
    EXPECT_EQ(Saved().data.supermarket_crane_play_count, 2);

    // Another session on the same day: the free game stays used and the offers stay as they were.
    Play([](Player& player) {
        GoShopping(player);
        EXPECT_EQ(player.Read("Crane/PlayButton"), "Play");
        EXPECT_EQ(player.Read("Offers/Sale[1]"), "208 260");
    });
    // A day later both machines are free again, and the shelf has been filled anew with three
    // sales and two combos.
    Play(
        [](Player& player) {
            GoShopping(player);
            EXPECT_EQ(player.Read("Crane/PlayButton"), "Free");
            EXPECT_EQ(player.Read("GiftMachine/PlayButton"), "Free");
            EXPECT_EQ(UserData::GetDataString("sm_sale_combo_shelf_last_date"), DateTime::Today().ToString());
            EXPECT_EQ(player.Count("Offers/Sale"), 3);
            EXPECT_EQ(player.Count("Offers/Combo"), 2);
        },
        kTomorrow);
}

// Nothing of an open door, over the other one, comes over a price that the other does not already stand in front of.
void ExpectPricesInSight(Player& player, const Node& open, const Node& shut, const Codes& stock) {
    for (const std::string& code : stock) {
        const Rect price = player.WaitFor("IceCreamFridge/" + code + "/Price").WorldRect();
        if (!price.Overlaps(shut.WorldRect())) EXPECT_FALSE(price.Overlaps(open.WorldRect())) << code;
    }
}

// Neither door's handle, shut or open, lies on a price.
void ExpectHandlesOffPrices(Player& player, const Codes& stock) {
    for (const char* door : {"LeftDoor", "RightDoor"}) {
        // Handles move with their doors and are measured at the time of the call, so the check has
        // to be repeated after a door has moved.
        const Rect handle = player.WaitFor("IceCreamFridge/" + std::string(door) + "/Handle").WorldRect();
        for (const std::string& code : stock) {
            const Rect price = player.WaitFor("IceCreamFridge/" + code + "/Price").WorldRect();
            EXPECT_FALSE(handle.Overlaps(price)) << door << " over " << code;
        }
    }
}

TEST(Supermarket, TheFridgesSellWhatWasLearnedAtWork) {
    SaveShopper();
    // Fourteen recipes are learned against a stock of twelve, so the ice cream fridge is full from
    // the start.
    EditSave([](DBGameData& save) {
        for (int product = 1; product <= 14; ++product) save.data.SetUnlockPJRecipe(static_cast<PJProduct>(product));
    });
    Play([](Player& player) {
        GoShopping(player, "IceCreamFridge");
        // Read from the save, since the test sets only the recipes and not which products come of
        // them or in what order.
        const Codes stock = Saved().data.pj_supermarket_items_v2.Get("Freezing");
        ASSERT_THAT(stock, SizeIs(12));
        const std::string left = "IceCreamFridge/" + stock[0];
        // Entry 0 lies behind the left door and entry 3 behind the right one, so the two tell
        // which side is open.
        const std::string right = "IceCreamFridge/" + stock[3];
        EXPECT_FALSE(player.CanTap(left));
        const Node& leftDoor = player.WaitFor("IceCreamFridge/LeftDoor");
        const Node& rightDoor = player.WaitFor("IceCreamFridge/RightDoor");
        // The shut positions are kept before the first tap, because the later checks are relative
        // to them: the left door slides by +200 and the right one by -200, each over the other.
        const float leftShut = leftDoor.LocalPosition().x;
        const float rightShut = rightDoor.LocalPosition().x;
        ExpectHandlesOffPrices(player, stock);
        player.Tap("IceCreamFridge/LeftDoor");
        player.Wait(1s);
        player.Shot("supermarket/fridge");
        EXPECT_FLOAT_EQ(leftDoor.LocalPosition().x, leftShut + 200);
        ExpectPricesInSight(player, leftDoor, rightDoor, stock);
        ExpectHandlesOffPrices(player, stock);
        for (int i = 0; i < 3; ++i) TakeProduct(player, left);
        EXPECT_THAT(Basket(player), HasSubstr("3/5"));
        // With the left door open, the first tap on the right one only shuts the left, and the
        // second opens the right. So the product on the right is out of reach after the first tap
        // and within reach after the second, while the one on the left is out of reach both times.
        for (const bool rightOpens : {false, true}) {
            player.Tap("IceCreamFridge/RightDoor");
            player.Wait(1s);
            EXPECT_FALSE(player.CanTap(left));
            EXPECT_EQ(player.CanTap(right), rightOpens);
        }
        EXPECT_FLOAT_EQ(leftDoor.LocalPosition().x, leftShut);
        EXPECT_FLOAT_EQ(rightDoor.LocalPosition().x, rightShut - 200);
        ExpectPricesInSight(player, rightDoor, leftDoor, stock);
        ExpectHandlesOffPrices(player, stock);
        WalkTo(player, "CakeFridge");
        player.Shot("supermarket/fridge_empty");
        EXPECT_TRUE(player.Sees("CakeFridge/ComingSoon"));
        // The cake fridge is the last section, so there is nothing further to go to.
        EXPECT_FALSE(player.CanTap("NextButton"));
        Leave(player);

        // Learned between two visits: the tart finds the cake fridge empty and goes on sale at
        // once, while the ice cream finds its fridge full and leaves the stock as it was.
        DBHelper::Progress().SetUnlockPJRecipe(PJProduct::MangoTart);
        DBHelper::Progress().SetUnlockPJRecipe(PJProduct::CherryIceCream);
        InGameManager::HAVE_NEW_RECIPE = true;
        PopupSupermarket& popup = PopupSupermarket::getInstance();
        // Goes to the cake fridge as soon as the doors have opened, without the arrows. It clears
        // itself after one run, so that a later visit is not scrolled as well.
        popup.onFinishOpenDoor = [&popup] {
            popup.m_SupermarketMainPanel->ScrollToShelf(SupermarketShelfType::CakeFridge);
            popup.onFinishOpenDoor = nullptr;
        };
        EnterSupermarket(player);
        player.Wait(0.5s);
        player.Tap("CakeFridge/LeftDoor");
        TakeProduct(player, "CakeFridge/mango_tart");
        EXPECT_EQ(Saved().data.pj_supermarket_items_v2.Get("Freezing"), stock) << "a full fridge waits for tomorrow";
    });
}

TEST(Supermarket, ACustomersOrderIsPaidInTheLive) {
    SaveShopper();
    Play([](Player& player) {
        ReachHome(player);
        SetRemoteValue("have_supermarket_recommend_order", "1");
        EnterSupermarket(player);
        SettleAndShoot(player, "supermarket/order", "asked");
        EXPECT_EQ(player.Read("Floor/Order"), "500");
        // The order is set to a known product, so that the test can buy just what the customer
        // asks for.
        GameDataManager::getInstance().m_RecommendSMData.item_recommend = "fruit_skewer";
        for (int i = 0; i < 3; ++i) TakeProduct(player, "fruit_skewer");
        ScanCart(player);
        EXPECT_THAT(player.Read("Bill"), HasSubstr("x3 390"));
        PayByCard(player);
        // Three skewers at 130 cost 390 and the order brings 500, so 10000 becomes 10110. The
        // reward comes some time into the live, hence the wait.
        player.WaitUntil([] { return Saved().gold == 10000 - 390 + 500; }, "the order's reward", 5s);
        SettleAndShoot(player, "supermarket/order", "met");
    });
}

TEST(Supermarket, ALiveWithNothingToEatEnds) {
    SaveShopper();
    Play([](Player& player) {
        GoShopping(player);
        for (int i = 0; i < 3; ++i) TakeProduct(player, "bubble_tea");
        ScanCart(player);
        // Changed after the scan, so the bill is paid as usual but the live finds no food for any
        // of the three entries. It must still reach its reward and close.
        for (SupermarketBuyData& entry : Cart()) entry.namecode = "withdrawn";
        PayByCard(player);
        ClaimLiveReward(player);
        player.WaitGone("PopupSupermarket");
    });
}

TEST(Supermarket, FitsATallPhoneAndATabletInPortuguese) {
    SaveShopper();
    // The whole way to the live has to be passable by touch at both sizes, and the screenshots
    // keep how it looks.
    for (const auto& [name, width, height] : {std::tuple("tall", 640, 1422), std::tuple("tablet", 852, 1136)}) {
        Play(
            [shots = std::string("supermarket/") + name](Player& player) {
                ReachHome(player);
                // Set before the supermarket is opened, so that its texts come up in Portuguese.
                Localization::SetLanguage("pt");
                EnterSupermarket(player, shots);
                WalkTo(player, "FastFood");
                TakeProduct(player, "cheeseburger");
                TakeProduct(player, "fried_chicken");
                WalkTo(player, "Bakery");
                // These three, with the two from the section before, fill all five places, which
                // gives the basket, the counter and the bill the most to fit in.
                for (const char* pastry : {"croissant", "pancakes", "choco_cookie"}) TakeProduct(player, pastry);
                Shoot(player, shots, "basket");
                ScanCart(player, shots);
                PayByCard(player, shots);
            },
            {.width = width, .height = height});
    }
}

}  // namespace
}  // namespace scoop
