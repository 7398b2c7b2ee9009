/*
 * Plays the lunch mode from the home screen onwards: fills a tray at the buffet, takes a drink,
 * eats during the live and claims the reward, with gold, unlocks and step reports checked on the
 * way. Tests write a save first and then run sessions on it with Play, and small helpers bring the
 * player to the menu or the live. What Saved() returns is compared both during a session and after
 * it, which shows when something is stored and not just that it is. The last two tests run the
 * mode on several screen sizes.
 */
#include <gmock/gmock.h>

#include "content/game_data_manager.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/image.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/in_game_manager.hpp"
#include "foundation/text/localization.hpp"
#include "icecream/making/progress_steps.hpp"
#include "modes/lunch_milktea/lunch/drink/lunch_take_drink_panel.hpp"
#include "modes/lunch_milktea/lunch/live/lunch_drink_mukbang_item.hpp"
#include "modes/lunch_milktea/lunch/live/lunch_live_controller.hpp"
#include "modes/lunch_milktea/lunch/live/lunch_mukbang_item.hpp"
#include "modes/lunch_milktea/lunch/menu/lunch_food_item.hpp"
#include "modes/lunch_milktea/lunch/unlock/lunch_utils.hpp"
#include "steps/home_steps.hpp"
#include "steps/live_steps.hpp"
#include "steps/lunch_steps.hpp"
#include "steps/making_stage.hpp"
#include "support/data/saves.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLevel = 7;

// With no donations in the chat, so that every coin can be accounted for.
void ReachMenu(Player& player, const std::string& shots = {}) {
    // The value is set with the home screen up and before the lunch opens, so the whole visit runs
    // with it.
    ReachHome(player);
    SetRemoteValue("max_comment_donate_time", "-1");
    EnterLunch(player, shots);
}

// Takes a short way to the live, with a light meal and milk. The returned reference belongs to the
// running session and must not be kept beyond it.
LunchLiveController& ReachLive(Player& player) {
    ReachMenu(player);
    ServeLightMeal(player);
    TakeDrink(player, "Milk");
    return player.Find<LunchLiveController>();
}

// Expects a locked item on the panel that is open. The tap then brings up the offer instead of
// serving the item. The popup gets up to 60 seconds because the video has to play first, and
// ContinueButton closes it so that the next step can reach the panel.
void UnlockByVideo(Player& player, const std::string& item) {
    player.ScrollTo(item);
    player.Tap(item);
    player.Wait(0.6s);
    player.Shot("lunch/offer");
    player.Tap("WatchButton");
    player.WaitFor("PopupUnlockLunchFood", 60s);
    player.Tap("ContinueButton");
}

TEST(Lunch, TwoMealsPayUnlockAFoodAndAreReported) {
    SaveAtLevel(kLevel);
    // Read before the session, so that the checks compare differences and do not depend on what
    // the save starts with.
    const std::int64_t gold = Saved().gold;
    Play([&](Player& player) {
        ReachMenu(player, "lunch/first");
        // An empty tray cannot be finished.
        EXPECT_FALSE(player.CanTap("Menu/DoneButton"));
        // The third melon does not fit, and the soup does not go on the banana.
        const std::pair<const char*, int> portions[] = {{"Watermelon", 1},   {"Watermelon", 1},   {"Watermelon", 1},
                                                        {"Banana", 2},       {"MushroomSoup", 2}, {"MushroomSoup", 3},
                                                        {"MushroomSoup", 3}, {"Spaghetti", 5},    {"Spaghetti", 5},
                                                        {"WhiteRice", 4},    {"WhiteRice", 4},    {"CornSalad", 4}};
        // Refused portions go through the same helper as accepted ones. The third melon and the
        // first soup must leave no trace in the gold and the record checked below.
        for (const auto& [food, slot] : portions) ServeFood(player, food, slot);
        ServeFood(player, "CornSalad", 4, "lunch/first");
        player.Shot("lunch/first_tray");
        player.Tap("Menu/DoneButton");
        player.Shot("lunch/first_drinks");
        TakeDrink(player, "BananaMilk", "lunch/first");

        auto& live = player.Find<LunchLiveController>();
        EatLunch(player, "lunch/first");
        EXPECT_FLOAT_EQ(live.m_MukbangProgress->m_ProgressFill->fillAmount, 1);
        // Melon, half of the banana, soup, corn rice, two thirds of the spaghetti, and the milk.
        EXPECT_EQ(Saved().gold - gold, 60 + 30 + 60 + 150 + 60 + 60);
        // The meal counts as played once it is eaten, before its reward is claimed.
        EXPECT_EQ(Saved().data.play_ice_cream_mode_count["Lunch"], 1);
        ClaimLiveReward(player, "lunch/first");
        // Eating has already paid 420, the sum of the six amounts above, and claiming adds 200 to
        // it.
        EXPECT_EQ(Saved().gold - gold, 420 + 200);

        EXPECT_THAT(player.Read("PopupUnlockLunchFood/Message"), testing::HasSubstr("Steamed Buns"));
        EXPECT_THAT(Saved().data.lunch_food_to_be_unlock, IsEmpty());
        player.Wait(1.5s);
        player.Shot("lunch/announcement");
        while (player.Sees("ContinueButton")) player.Tap("ContinueButton");
        player.Wait(0.5s);
        player.Shot("lunch/second_menu");
        // Shows the unlock at work. The popup calls the food Steamed Buns, while the shelf and the
        // save use its code name, Dumplings.
        EXPECT_TRUE(player.CanTap("Shelf/Dumplings"));
        ServeLightMeal(player);
        FillGlass(player, "lunch/second");
        EatLunch(player);
        player.Tap("ClaimAdButton");
        player.WaitFor("PopupLunch/Menu", 60s);
        player.Wait(1s);
        while (player.Sees("ContinueButton")) player.Tap("ContinueButton");
        // Leaves a third visit at the menu. It adds two step records but does not raise the count
        // of lunches played.
        QuitLunch(player);
        DismissPrompts(player);

        const std::vector<std::string> steps = StepRecords();
        // Two finished meals leave seven records each and the abandoned visit two, sixteen in all.
        // The indexes below rely on this: 3 is the fourth record of the first meal, and 10, which
        // is 7 + 3, the fourth of the second.
        ASSERT_EQ(steps.size(), 7 + 7 + 2);
        // Foods are listed by slot and not by the order of serving: the spaghetti went to slot 5
        // before the rice went to slot 4. The rice and corn salad that share slot 4 appear as one
        // CornRice.
        EXPECT_EQ(steps[2], "3 Watermelon_1_2 | Banana_2_2 | MushroomSoup_1_2 | CornRice_1_3 | Spaghetti_2_3");
        EXPECT_EQ(steps[3], "4 BananaMilk");
        EXPECT_EQ(steps[10], "4 ClearWater");
        // The live reports the seconds since the drink was taken: the transition and its advertisement.
        EXPECT_LT(std::stof(platform::Local().journal.Events("live_stream")[4].Text("time_play_step")), 5);
    });
    EXPECT_EQ(Saved().data.unlocked_lunch.at(0), "Dumplings");
    EXPECT_EQ(Saved().data.play_ice_cream_mode_count["Lunch"], 2);
}

TEST(Lunch, AVideoUnlocksForGoodAndKeepsThePoints) {
    // Starts with points in hand, so that a video that spent or cleared them would be noticed.
    SaveAtLevel(kLevel, [](DBGameData& save) { save.data.lunch_point = 12; });
    Play([](Player& player) {
        ReachMenu(player);
        player.ScrollTo("Shelf/Dumplings");
        // A press that travels 200 to the left before its release is a drag of the shelf, and must
        // not open the offer.
        player.Press("Shelf/Dumplings");
        player.MoveBy({-200, 0});
        player.Release();
        EXPECT_FALSE(player.Sees("PopupUnlockLunchFoodAds"));
        player.Wait(2s);
        UnlockByVideo(player, "Shelf/Dumplings");
        ServeLightMeal(player);
        UnlockByVideo(player, "Drinks/ChocoMilk");
        // The session ends here with no drink taken and the lunch not quit, so whatever the checks
        // after it find must have been saved at the unlocks themselves.
        player.PullThePlug();
    });
    EXPECT_THAT(Saved().data.unlocked_lunch, ElementsAre("Dumplings", "ChocoMilk"));
    // With Dumplings unlocked by video the goal moves on to Strawberry, and the 12 points stay.
    EXPECT_EQ(std::string(Saved().data.current_lunch_goal), "Strawberry");
    EXPECT_EQ(Saved().data.lunch_point, 12);
    // A second session on the same save, with no SaveAtLevel in between. Being the current goal
    // does not open Strawberry.
    Play([](Player& player) {
        ReachMenu(player);
        EXPECT_FALSE(player.Sees("Menu/Hand"));
        EXPECT_FALSE(player.WaitFor("Shelf/Dumplings").Require<LunchFoodItem>().IsLocked());
        EXPECT_TRUE(player.WaitFor("Shelf/Strawberry").Require<LunchFoodItem>().IsLocked());
    });
}

TEST(Lunch, TheFirstDrinkIsFinalAndTheGlassFillsOverSeveralPresses) {
    SaveAtLevel(kLevel);
    Play([](Player& player) {
        ReachMenu(player);
        ServeLightMeal(player);
        auto& drinks = player.Find<LunchTakeDrinkPanel>();
        player.Tap("Drinks/Water");
        // Calls the handler directly, as a second choice made after the water. It must change
        // nothing: the drink and the record below still say ClearWater.
        drinks.OnTakeDrink(LunchFoodNamecode::Milk, *drinks.m_ClearWaterGlass);
        // The first two presses add up to 2.3 seconds, which is not enough, and the pause of 5
        // seconds neither fills the glass nor ends the pouring. The third press makes it 4.7
        // seconds, and the live then opens without another tap.
        player.Hold("WaterMachine", 2.2s);
        player.Hold("WaterMachine", 0.1s);
        player.Wait(5s);
        EXPECT_TRUE(player.Sees("WaterMachine/Progress"));
        player.Hold("WaterMachine", 2.4s);
        player.WaitFor("LunchLive");
        EXPECT_EQ(GameDataManager::getInstance().m_LunchData.drink, "ClearWater");
        // ElementsAre allows no extra entry, so a second record for step 4 would fail here even if
        // it were followed by the right drink.
        EXPECT_THAT(StepRecords(), ElementsAre("1 ", "2 ", testing::StartsWith("3 "), "4 ClearWater", "5 "));
    });
}

TEST(Lunch, AHungryBiteIsHappyAndTheLastGoalKeepsItsSurplus) {
    SaveAtLevel(kLevel, [](DBGameData& save) {
        // Unlocks each goal but the last and stops one point short of that one. If it asked for
        // 100 points, the save would start at 99, and a plate worth 5 would leave a surplus of 4.
        const auto& goals = GameDataManager::GetLunchUnlockDataModels();
        for (const LunchUnlockData& goal : goals) save.data.unlocked_lunch.push_back(EnumName(goal.foodNamecode));
        save.data.unlocked_lunch.pop_back();
        save.data.lunch_point = goals.back().point - 1;
    });
    Play([](Player& player) {
        auto& live = ReachLive(player);
        BitePlate(player, 1);
        const int surplus = Saved().data.lunch_point;
        // One point goes into the goal, so a surplus of 2 to 6 means that the plate brought 3 to
        // 7.
        EXPECT_THAT(surplus, testing::AllOf(testing::Ge(2), testing::Le(6)));
        EXPECT_FALSE(InGameManager::HAVE_LUNCH_GOAL);
        EXPECT_FALSE(player.Sees("LunchLive/Goal"));

        player.WaitUntil([&] { return live.m_Mouth->m_IsHungry; }, "her hunger");
        BitePlate(player, 2);
        // Plates are numbered from 1 and the list from 0: Plate2 is entry 1 and Plate5, further
        // down, entry 4.
        EXPECT_TRUE(live.m_ListFoodLive[1]->is_eaten);
        player.WaitUntil([&] { return live.m_Character->m_Character->CurrentName(1) == "happy"; }, "her joy", 4s);
        // With no goal left, the second plate adds no points.
        EXPECT_EQ(Saved().data.lunch_point, surplus);

        // A piece that stays at the mouth is bitten again without a new press.
        player.Press("Plate5");
        player.MoveTo(live.m_Mouth->m_EatRect->Position());
        player.Wait(1s);
        player.Shot("lunch/bitten_piece");
        player.WaitUntil([&] { return live.m_ListFoodLive[4]->is_eaten; }, "the second bite", 3s);
        player.Release();
        // The food just earned waits in this list during the live, and the current goal still
        // names it because no later one follows.
        EXPECT_THAT(Saved().data.lunch_food_to_be_unlock, ElementsAre(std::string(Saved().data.current_lunch_goal)));
    });
}

TEST(Lunch, AGoalThatIsNotInTheTableCountsNothing) {
    // No food of that name; a food that is free from the start, so without a row.
    for (const char* goal : {"Porridge", "WhiteRice"}) {
        SCOPED_TRACE(goal);
        SaveAtLevel(kLevel, [goal](DBGameData& save) { save.data.current_lunch_goal = goal; });
        Play([goal](Player& player) {
            ReachLive(player);
            BitePlate(player, 1);
            EXPECT_FALSE(player.Sees("LunchLive/Goal"));
            // The std::string makes this a comparison of text; two char pointers would be compared
            // by address.
            if (goal == std::string("Porridge")) player.Shot("lunch/no_goal");
            QuitLunch(player);
            DismissPrompts(player);
        });
        EXPECT_EQ(Saved().data.lunch_point, 0);
        EXPECT_THAT(Saved().data.unlocked_lunch, IsEmpty());
    }
}

TEST(Lunch, EveryFoodHasItsRecordNameAndViews) {
    SaveAtLevel(kLevel);
    Play([](Player& player) {
        ReachHome(player);
        Node& table = Node::Create("Table");
        for (const LunchFoodNamecode code : EnumValues<LunchFoodNamecode>()) {
            SCOPED_TRACE(EnumName(code));
            const LunchFoodSO* food = LunchUtils::FindFood(EnumName(code));
            // Leaves the lambda on a failure, because the lines below go through the pointer.
            ASSERT_TRUE(food && food->icon);
            // A name such as WhiteRice_name would be the bare key shown in place of a text.
            EXPECT_NE(LunchUtils::LocalizedName(*food), EnumName(code) + "_name");
            food->m_FoodUnlockObject.Instantiate(&table);
            // A food without a small view is a drink. It has no slot sizes to check, but its
            // prefab, found by the code name, must offer at least one bite.
            if (!food->smallState) {
                const Template drink = Template::Load("Prefabs/Lunch/DrinkItem/" + EnumName(code));
                EXPECT_GT(drink.Instantiate<LunchDrinkMukbangItem>(&table).BiteCount(), 0);
                continue;
            }
            for (const LunchSlotType size : EnumValues<LunchSlotType>())
                EXPECT_EQ(ViewOf(*food, size).Instantiate<LunchFoodState>(&table).maxState, CapacityOf(*food, size));
        }

        // A plate that starts part-full counts the bites of its last pieces.
        auto& plate = table.AddChild("Plate").Add<LunchMukbangItem>();
        // The plate acts as its own container, and needs one before SetFood puts the food on it.
        plate.m_FoodContainer = plate.GetNode();
        plate.SetFood(*LunchUtils::FindFood("Watermelon"), 2);
        // Nine states on the first piece expose a wrong count: a sum that included it would be at
        // least 9, not 2.
        plate.m_FoodItem->m_SubStates[0]->maxState = 9;
        EXPECT_EQ(plate.BiteCount(), 2);
    });
}

TEST(Lunch, FitsATallPhoneAndATabletInPortuguese) {
    SaveAtLevel(kLevel);
    for (const bool tall : {true, false}) {
        // Sets the language with the home screen already up, so the lunch opens in Portuguese. No
        // expectation is stated here: the steps themselves must still find and use their controls.
        const auto session = [tall](Player& player) {
            const std::string shots = tall ? "lunch/tall" : "lunch/wide";
            ReachHome(player);
            Localization::SetLanguage("pt");
            EnterLunch(player, shots);
            ServeLightMeal(player, shots);
            FillGlass(player, shots);
        };
        Play(session, {.width = tall ? 640 : 852, .height = tall ? 1422 : 1136});
    }
}

// The share of the first rectangle that the second covers.
float CoveredShare(const Rect& under, const Rect& over) {
    // Sides that do not meet give a negative overlap, and two negatives would multiply to a
    // positive area, hence the limit at 0. An overlap of 40 x 25 on a first rectangle of 100 x 50
    // gives 1000 / 5000 = 0.2. The first rectangle must have an area, as it is the divisor.
    const Vec2 overlap = glm::max(glm::min(under.max, over.max) - glm::max(under.min, over.min), Vec2(0));
    return overlap.x * overlap.y / (under.Width() * under.Height());
}

// The buffet hangs right under the bar's strip however tall the screen, and the tray that grows while a portion is
// carried to it takes no more than a corner of the phone and of the button below it, however wide the screen.
TEST(Lunch, TheShelfHangsUnderTheBarAndTheGrownTrayLeavesTheCornersFree) {
    SaveAtLevel(kLevel);
    for (const auto& [width, height] : {std::pair(852, 1136), std::pair(640, 1422), std::pair(640, 1136)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const auto session = [](Player& player) {
            ReachMenu(player);
            const Rect strip = player.WaitFor("Menu/Strip").WorldRect();
            const Rect buffet = player.WaitFor("Menu/Buffet").WorldRect();
            // Here y grows upwards. The strip's top edge meets the top of the screen within 1, and
            // less than 16 separates its lower edge from the buffet.
            EXPECT_NEAR(strip.max.y, Screen::Size().y, 1);
            EXPECT_LT(strip.min.y - buffet.max.y, 16);
            player.Press("Menu/Shelf/CornSalad");
            // Keeps the food's own x and changes only the height. The tray has to be measured
            // before the release, since it is large only during the carry.
            player.MoveTo(Vec2(player.PositionOf("Menu/Shelf/CornSalad").x, player.PositionOf("Menu/Slot1").y));
            player.Wait(0.5s);
            const Rect tray = player.WaitFor("Menu/TraySpot/Tray/Picture").WorldRect();
            // Proves that the tray did grow; a small one would pass the two limits below without
            // testing them.
            EXPECT_GT(tray.Width(), Screen::Size().x * 0.8f);
            EXPECT_LT(CoveredShare(player.WaitFor("Menu/Phone").WorldRect(), tray), 0.35f);
            EXPECT_LT(CoveredShare(player.WaitFor("Menu/DoneButton").WorldRect(), tray), 0.35f);
            player.Release();
        };
        Play(session, {.width = width, .height = height});
    }
}

}  // namespace
}  // namespace scoop
