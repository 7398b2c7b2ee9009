/*
 * Plays the making of a cup, from the creams on the board through blending and scooping to syrup,
 * decorations and topping, and checks it against a request. MakeCup plays a whole recipe, while
 * TapMaterial, PressDone, Blend and ScoopFrom go step by step where locks or interruptions matter.
 * The session and the controller's lists outlast a single making, so tests start another one in
 * the same run to see that they are cleared.
 */
#include <gmock/gmock.h>

#include "content/game_data_manager.hpp"
#include "foundation/text/localization.hpp"
#include "icecream/cup/cream_spoon_script.hpp"
#include "icecream/cup/make_ice_cream_controller.hpp"
#include "steps/ad_steps.hpp"
#include "steps/making_stage.hpp"
#include "steps/making_steps.hpp"
#include "support/data/saves.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The values are the creams' own indexes, as found in ICCreamSO::index, and run from 1 to 7. The
// order therefore matters: a name put in the middle would shift those after it.
enum Cream { kStrawberry = 1, kBanana, kChocolate, kMint, kBlueberry, kOrange, kKiwi };

// Banana comes twice, so there are four scoops of three creams. The step records below show both:
// three names for the ingredients, four for the scoops.
const IceCreamCreationModel kSundae{.creamIndexs = {kChocolate, kBanana, kStrawberry, kBanana},
                                    .leftDecoIndex = 1,
                                    .middleDecoIndex = 2,
                                    .rightDecoIndex = 3,
                                    .cupIndex = 1,
                                    .siroIndex = 1,
                                    .toppingIndex = 1};

GameDataManager& Session() { return GameDataManager::getInstance(); }

// Keeps the order in which the creams were chosen, which the tests compare along with the creams
// themselves.
std::vector<int> OnTheBoard(Player& player) {
    std::vector<int> indexes;
    for (const ICCreamSO* cream : player.Find<MakeIceCreamController>().chosenIceCreamList)
        indexes.push_back(cream->index);
    return indexes;
}

TEST(CupMaking, TheRequestedCupEarnsEveryStarAndTheNextMakingStartsAfresh) {
    Play([](Player& player) {
        StartMaking(player, IceCreamType::Basic, kSundae);
        player.WaitFor("ListHand");
        MakeCup(player, kSundae, "making/cup");
        EXPECT_EQ(player.Read("IceCreamDoneScreen"), "Perfect!! +100");
        EXPECT_EQ(Session().m_MyIceCreamData.creamIndexs, kSundae.creamIndexs);
        EXPECT_TRUE(Session().m_RecommendedIceCreamData.isFulfilled);
        EXPECT_TRUE(GameDataManager::PERFECT_TOPPING);
        EXPECT_EQ(GameDataManager::CURRENT_RECOMMEND_STAR, 9);
        EXPECT_EQ(GameDataManager::MAX_RECOMMEND_STAR, 9);
        WaitOutDoneScreen(player);
        EXPECT_THAT(StepRecords(), ElementsAre("1 ", "2 chocolate | banana | strawberry", "3 ", "4 paper",
                                               "5 chocolate | banana | strawberry | banana", "6 fudge",
                                               "7 wafer | cherry | chocolate", "8 sprinkles", "9 sprinkles"));

        // Only the one strawberry scoop and the cherry are as asked.
        IceCreamCreationModel other{.creamIndexs = {kStrawberry, kChocolate, kChocolate, kChocolate},
                                    .middleDecoIndex = 2,
                                    .cupIndex = 2,
                                    .siroIndex = 2,
                                    .toppingIndex = 2,
                                    .toppingState = ToppingState::Low};
        StartMaking(player, IceCreamType::Basic, kSundae);
        // Gives the hand time to appear before its absence is checked; it greeted the first making
        // but must not come back for the second.
        player.Wait(1s);
        EXPECT_FALSE(player.Sees("ListHand"));
        // The card starts from 0 with the new making and reaches 111 only once this cup is done.
        EXPECT_EQ(player.Read("RequestCard"), "0/500");
        MakeCup(player, other, "making/cup_second");
        EXPECT_EQ(player.Read("IceCreamDoneScreen"), "Great");
        EXPECT_EQ(player.Read("RequestCard"), "111/500");
        EXPECT_TRUE(IceCreamCreationModel::CompareIceCream(Session().m_MyIceCreamData, other));
        EXPECT_EQ(Session().m_MyIceCreamData.toppingState, ToppingState::Low);
        EXPECT_FALSE(Session().m_RecommendedIceCreamData.isFulfilled);
        WaitOutDoneScreen(player);
        // The recipe has no left or right decoration. The record writes null in their places, so
        // the cherry still stands in the middle.
        EXPECT_THAT(StepRecords(), testing::Contains("7 null | cherry | null"));
    });
}

TEST(CupMaking, TooMuchToppingStillMeetsTheRequestOnATallScreenInPortuguese) {
    Play(
        [](Player& player) {
            IceCreamCreationModel recipe = PlainCup();
            recipe.toppingState = ToppingState::More;
            StartMaking(player, IceCreamType::Basic, recipe);
            Localization::SetLanguage("pt");
            StartMaking(player, IceCreamType::Basic, recipe);
            MakeCup(player, recipe, "making/cup_tall");
            // Too much topping costs the perfect flag alone; the request still counts as met.
            EXPECT_EQ(Session().m_MyIceCreamData.toppingState, ToppingState::More);
            EXPECT_TRUE(Session().m_RecommendedIceCreamData.isFulfilled);
            EXPECT_FALSE(GameDataManager::PERFECT_TOPPING);
        },
        {.width = 540, .height = 1200});
}

TEST(CupMaking, LocksLiftByLevelGoldAndVideo) {
    EditSave([](DBGameData& save) { save.gold = 1500; });
    Play([](Player& player) {
        StartMaking(player, IceCreamType::Basic, PlainCup());
        SetRemoteValue("Ingredient_blueberry_price", "40");
        SetRemoteValue("Ingredient_chocolate_level", "9");
        // The saved level is too low for orange, so the tap puts nothing on the board. At level 6,
        // further down, the same tap works.
        TapMaterial(player, kOrange);
        EXPECT_THAT(OnTheBoard(player), IsEmpty());
        player.Shot("making/cup_locks");

        // Mint costs all of the 1500 gold. The blueberry price of 40 set above can then no longer
        // be paid in gold, which leaves the video.
        TapMaterial(player, kMint);
        EXPECT_EQ(Saved().gold, 0);
        TapMaterial(player, kBlueberry);
        WatchVideo(player);
        player.WaitUntil([&] { return OnTheBoard(player).size() == 2; }, "the video's end");

        // The video has paid the price too.
        TapMaterial(player, kBlueberry);
        // Tapping a chosen cream takes it off again, which leaves mint alone.
        EXPECT_THAT(OnTheBoard(player), ElementsAre(kMint));
        // Mint still holds one of the four places, so blueberry, strawberry and banana fill the
        // board and chocolate is not added.
        for (int cream : {kBlueberry, kStrawberry, kBanana, kChocolate}) TapMaterial(player, cream);
        EXPECT_THAT(OnTheBoard(player), ElementsAre(kMint, kBlueberry, kStrawberry, kBanana));
        EXPECT_EQ(player.Read("BottomPanel/Guide"), "Max 4 ingredients (4/4)");

        // The level is raised in the running game, not in the save beforehand. Gold is still 0, so
        // orange opens by level while kiwi brings up the popup.
        DBHelper::GameData().level = 6;
        StartMaking(player, IceCreamType::Basic, PlainCup());
        TapMaterial(player, kOrange);
        TapMaterial(player, kKiwi);
        player.WaitFor("PopupNotEnoughGold");
        EXPECT_THAT(OnTheBoard(player), ElementsAre(kOrange));
    });
    // Mint was bought and blueberry came with the video, so both join creams 1 to 3. Orange opened
    // by level alone and is not recorded.
    EXPECT_THAT(Saved().data.item_unlocked.Get("Ingredient"), ElementsAre(1, 2, 3, kMint, kBlueberry));
}

TEST(CupMaking, ALetGoScoopIsLostAndARestartEndsWhatWasUnderWay) {
    // Level 3 is enough for orange, which goes into the fourth tub below.
    EditSave([](DBGameData& save) { save.level = 3; });
    Play(
        [](Player& player) {
            StartMaking(player, IceCreamType::Basic, kSundae);
            player.Tap("RequestCard");
            player.Wait(1.2s);
            player.Shot("making/cup_wide_request");
            player.Tap("RequestOverlay/CloseButton");
            for (int cream : {kStrawberry, kBanana, kChocolate, kOrange}) TapMaterial(player, cream);
            PressDone(player);
            Blend(player, "making/cup_wide");
            TapMaterial(player, 2);
            PressDone(player);

            auto& making = player.Find<MakeIceCreamController>();
            auto& spoon = player.Find<CreamSpoonScript>();
            // The scoop is let go over the tub and not over the cup. Dragging the spoon to the cup
            // afterwards must place nothing, so every slot still holds -1.
            player.Press(spoon);
            player.MoveTo("Tubs/Tub[0]");
            player.WaitUntil([&] { return spoon.isHavingIceCream; });
            player.Release();
            player.Drag(spoon, spoon.m_RectCreamPlacement);
            EXPECT_THAT(making.creamIndexes, testing::Each(-1));
            // The tubs stand in the order of choice: strawberry, banana, chocolate, orange.
            // Scooping from 3 down to 0 therefore fills the cup in reverse, starting with orange.
            for (int tub : {3, 2, 1, 0}) ScoopFrom(player, tub, tub == 0 ? "making/cup_wide" : "");
            EXPECT_THAT(making.creamIndexes, ElementsAre(kOrange, kChocolate, kBanana, kStrawberry));
            PressDone(player);

            TapMaterial(player, 1);
            PressDone(player);
            StartMaking(player, IceCreamType::Basic, kSundae);
            // Three seconds give anything the interrupted making had under way time to act; the
            // new one must still be at its first step.
            player.Wait(3s);
            EXPECT_EQ(making.m_CurrentStep, MakeIceCreamStep::Ingredient);

            // The panel is still fading out when the next making begins.
            TapMaterial(player, kBanana);
            PressDone(player);
            StartMaking(player, IceCreamType::Basic, kSundae);
            player.Wait(1s);
            TapMaterial(player, kChocolate);
            // Banana belonged to the making that was cut off, so chocolate alone shows that the
            // board was cleared and takes taps again.
            EXPECT_THAT(OnTheBoard(player), ElementsAre(kChocolate));
        },
        {.width = 852, .height = 1136});
}

}  // namespace
}  // namespace scoop
