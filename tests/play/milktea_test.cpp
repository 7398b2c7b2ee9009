/*
 * Plays milk-tea shifts, in which customers order two toppings and a tea, the drink is built prop
 * by prop, and the result screen pays for the served ones. Helpers prepare a save past the
 * tutorial, start a shift with a chosen number of customers and read back the reported events. The
 * order returned by TakeMilkteaOrder is the link between the steps: it is handed to MakeMilktea as
 * it is or changed on purpose to get a wrong drink. The last test leaves the game flow and
 * compares the look of the generated orders directly.
 */
#include <fmt/format.h>

#include <map>

#include "data/user_data.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/scenes.hpp"
#include "foundation/text/localization.hpp"
#include "icecream/props/milktea_props.hpp"
#include "modes/lunch_milktea/milktea/make_milk_tea_controller.hpp"
#include "modes/lunch_milktea/milktea/milktea_cup.hpp"
#include "modes/lunch_milktea/milktea/milktea_customer_controller.hpp"
#include "modes/lunch_milktea/milktea/milktea_game_controller.hpp"
#include "modes/lunch_milktea/milktea/milktea_view.hpp"
#include "play/steps/ad_steps.hpp"
#include "play/steps/home_steps.hpp"
#include "play/steps/live_steps.hpp"
#include "play/steps/milktea_steps.hpp"
#include "shell/kit/kit.hpp"
#include "support/interface_test.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;

// Clears the first-time flag inside the edit, so that it becomes part of the save being written.
// Its argument goes unused because the flag is set through UserData.
void SaveAfterTutorial() {
    SaveAtLevel(7, [](DBGameData&) { UserData::SetDataInt("mt_is_first_time", 0); });
}

// The number of customers has to be set before the milk-tea game starts, and remote values are
// texts, hence the conversion.
void StartShift(Player& player, int customers, const std::string& shots = {}) {
    ReachHome(player);
    SetRemoteValue("mt_total_customer_serve_require", std::to_string(customers));
    StartMilktea(player, shots);
}

// One parameter of every such event.
std::vector<std::string> Reported(const std::string& event, const std::string& parameter) {
    // Values keep the order in which the events were sent, one per event, so a test can compare a
    // whole sequence at once.
    std::vector<std::string> values;
    for (const auto& record : platform::Local().journal.Events(event)) values.push_back(record.Text(parameter));
    return values;
}

// The mood is the animation on track 1 of the figure, and an empty name means that none plays
// there.
std::string Mood(Player& player) { return player.WaitFor("Customer/Figure").Require<Rig>().CurrentName(1); }

TEST(Milktea, FiveCustomersPayAndHomeStillWorks) {
    SaveAtLevel(7);
    const std::int64_t gold = Saved().gold;
    Play([](Player& player) {
        ReachHome(player);
        StartMilktea(player, "milktea/first");
        const MilkTeaModel order = TakeMilkteaOrder(player);
        const auto& customer = player.Find<MilkteaCustomerController>();
        std::vector<std::string> skins{customer.CurrentSkin()};
        player.Wait(1.2s);
        player.Shot("milktea/first_order");
        // Entry 0 is the bottom topping and entry 1 the top one, and during the tutorial they have
        // to go in by that order.
        player.Press(EnumName(order.toppingIndexes[1]));
        EXPECT_FALSE(player.Sees("DropZone")) << "the tutorial allows the bottom topping only";
        player.Release();
        player.Press(EnumName(order.toppingIndexes[0]));
        player.MoveBy({20, 220});
        player.Shot("milktea/first_carried");
        player.Release();
        // The topping was carried and let go, yet the hand still points at its tray: this carry
        // did not move the tutorial on.
        EXPECT_LT(glm::distance(player.PositionOf("Hand"), player.PositionOf(EnumName(order.toppingIndexes[0]))), 1);

        // The hand rests on each prop in turn, the top topping's tray and the order's tea among them, and only that
        // prop can be used.
        MakeMilktea(player, order, "milktea/first", [&](const std::string& name) {
            const auto& prop = player.WaitFor("Counter/" + name).Require<MilkteaProp>();
            EXPECT_LT(glm::distance(player.PositionOf("Hand"), player.PositionOf(*prop.m_TutPos)), 1) << name;
            // Goes through the props beside this one as well, because a second prop that could be
            // held would let the player leave the tutorial's order.
            for (const MilkteaProp* other : prop.GetNode().Parent()->GetAllInChildren<MilkteaProp>())
                EXPECT_EQ(other->m_CanHold, other == &prop) << other->GetNode().Name() << " while " << name;
        });
        player.Wait(0.8s);
        player.Shot("milktea/first_served");
        player.Wait(1.8s);
        player.Shot("milktea/first_handed");
        EXPECT_EQ(player.Read("Served"), "1/5");
        // One drink reports six steps, and the last alone carries the success. The first names
        // both toppings, bottom before top, the second names the tea, and the other four name no
        // material.
        EXPECT_THAT(Reported("live_stream", "step_number"), ElementsAre("1", "2", "3", "4", "5", "6"));
        EXPECT_THAT(Reported("live_stream", "is_success"), ElementsAre("0", "0", "0", "0", "0", "1"));
        EXPECT_THAT(
            Reported("live_stream", "material"),
            ElementsAre(fmt::format("{}_{}", EnumName(order.toppingIndexes[0]), EnumName(order.toppingIndexes[1])),
                        EnumName(order.teaIndex), "", "", "", ""));
        for (int next = 2; next <= 5; ++next) {
            const MilkTeaModel drink = TakeMilkteaOrder(player);
            // Two drinks teach it all.
            if (next == 3) EXPECT_FALSE(player.Sees("Hand"));
            skins.push_back(customer.CurrentSkin());
            MakeMilktea(player, drink);
        }
        // Each customer looks like somebody new.
        EXPECT_THAT(skins, testing::Each(testing::Ne("default")));
        // Compares neighbours only, so a skin may come back later in the shift.
        for (std::size_t i = 1; i < skins.size(); ++i) EXPECT_NE(skins[i], skins[i - 1]);

        player.WaitFor("DoubleButton");
        player.Shot("milktea/result");
        // Five drinks at 200 each.
        EXPECT_EQ(player.Read("ResultPanel/Gold"), "1000");
        EXPECT_THAT(Reported("milktea", "time_remain"), ElementsAre("0"));
        // What was asked for and what was made must agree in the report, as no wrong drink was
        // served.
        EXPECT_EQ(Reported("milktea", "require_info"), Reported("milktea", "item_name"));
        player.Tap("ClaimButton");
        ReachHome(player);
        player.Shot("milktea/home_again");
        // Opens and closes the decoration and takes a request, to show that the home screen still
        // responds after the return from another scene.
        player.Tap("DecorBtn");
        player.Tap("DecorationPanel/BackButton");
        DismissPrompts(player);
        TakeRequest(player);
    });
    DBGameData save = Saved();
    EXPECT_EQ(save.gold, gold + 1000);
    EXPECT_EQ(save.data.play_make_milk_tea, 1);
    EXPECT_EQ(save.data.play_ice_cream_mode_count["Milktea"], 1);
}

TEST(Milktea, WrongDrinksAreMadeAgainUntilTheCustomerLeaves) {
    SaveAfterTutorial();
    Play([](Player& player) {
        // Customers wait whole seconds.
        SetRemoteValue("mt_time_limit_per_customer", "45.9");
        StartShift(player, 5);
        const auto& game = player.Find<MilkteaGameController>();
        const MilkTeaModel order = TakeMilkteaOrder(player);
        MilkTeaModel upsideDown = order, otherTea = order;
        // Turning the toppings round gives a wrong drink only if the two differ; an equal pair
        // would stay the same.
        std::ranges::reverse(upsideDown.toppingIndexes);
        otherTea.teaIndex =
            order.teaIndex == MilkTea_TeaWater::Green ? MilkTea_TeaWater::Orange : MilkTea_TeaWater::Green;

        MakeMilktea(player, upsideDown);
        player.Wait(0.8s);
        player.Shot("milktea/wrong");
        EXPECT_EQ(Mood(player), "sad");
        // The customer asks for the same drink again. The sadness is gone by the time the order
        // reopens, whereas the anger after the second mistake is still there.
        EXPECT_EQ(TakeMilkteaOrder(player), order);
        EXPECT_EQ(Mood(player), "");
        MakeMilktea(player, otherTea);
        EXPECT_EQ(TakeMilkteaOrder(player), order);
        EXPECT_EQ(Mood(player), "angry");

        // The time runs out just after a third wrong drink, and the order must not open again.
        player.WaitUntil([&] { return game.CurrentTime() <= 1; }, "the last second", 40s);
        // An exact 1 shows that the fraction was dropped: 45 counts down through 1, while 45.9 in
        // steps of one second would go from 1.9 to 0.9.
        EXPECT_EQ(game.CurrentTime(), 1);
        player.Shot("milktea/last_second");
        // Hands over the drink directly, because building it prop by prop would outlast the second
        // that is left.
        player.Find<MilkteaGameController>().MakeProduct(otherTea);
        player.Wait(2.2s);
        EXPECT_EQ(game.CurrentState(), MilkteaGameState::RunOutOfTime);
        EXPECT_FALSE(player.Sees("RemakeButton"));

        TakeMilkteaOrder(player);
        // The next customer has come, and the one whose time ran out is not counted as served.
        EXPECT_EQ(player.Read("Served"), "0/5");
        player.Tap("QuitButton");
        player.Wait(3.5s);
        player.Shot("milktea/quit");
        player.Tap("LeaveButton");
        ReachHome(player);
        // The 45 seconds of this customer less three. A shift that is quit also sends no
        // play_time_mode event.
        EXPECT_THAT(Reported("milktea", "time_remain"), ElementsAre("42"));
        EXPECT_THAT(Reported("play_time_mode", "placement"), ElementsAre());
    });
}

TEST(Milktea, ARemakeForgetsThePourInProgress) {
    SaveAfterTutorial();
    Play([](Player& player) {
        StartShift(player, 1);
        const auto& making = player.Find<MakeMilkTeaController>();
        const MilkTeaModel order = TakeMilkteaOrder(player);
        AddToMilktea(player, "Jelly_Cheese");
        // Lets go 200 above the cup, which is too far for the topping to drop in, so the model
        // keeps the cheese jelly alone.
        player.Drag("Jelly_Coconut", player.PositionOf("Cup") + Vec2(0, 200));
        EXPECT_THAT(making.GetMilkTeaModel().toppingIndexes, ElementsAre(MilkTea_Topping::Jelly_Cheese));
        AddToMilktea(player, "Boba_Black");
        AddToMilktea(player, "OrangeTea");
        // One second in, the tea is still pouring: both topping tracks are moving and the sound
        // plays, which is the moment that the remake has to interrupt.
        player.Wait(1s);
        const Rig& cup = *making.m_MilkteaObject->m_Anim;
        EXPECT_EQ(cup.CurrentName(1), "topping_2_2");
        EXPECT_EQ(cup.CurrentName(2), "topping_1_2");
        EXPECT_TRUE(making.m_MilkteaObject->m_PourSound->IsPlaying());

        player.Tap("RemakeButton");
        // Checked with no wait after the tap, so the sound has to stop at once and not with the
        // end of the pour.
        EXPECT_FALSE(making.m_MilkteaObject->m_PourSound->IsPlaying());
        EXPECT_TRUE(player.Sees("OrangeTea/Idle"));
        // Leaves time for anything still pending from the pour to strike. If it did, the step
        // would move on or the empty model would receive the tea.
        player.Wait(4s);
        EXPECT_EQ(making.CurrentStep(), MakeMilkTeaStep::ChooseTopping);
        EXPECT_EQ(making.GetMilkTeaModel(), MilkTeaModel());
        // The same cup must take a complete new drink after the interruption.
        MakeMilktea(player, order);
        EXPECT_EQ(player.Read("Served"), "1/1");
    });
}

TEST(Milktea, TryingAgainPaysNothingAndAVideoDoublesOnce) {
    SaveAfterTutorial();
    const std::int64_t gold = Saved().gold;
    Play([](Player& player) {
        StartShift(player, 1);
        ServeMilktea(player, 1);
        player.Tap("TryAgainButton");
        player.Tap("StartPanel/StartButton");
        ServeMilktea(player, 1);
        player.Tap("DoubleButton");
        WatchVideo(player);
        player.Wait(0.3s);
        player.Shot("milktea/doubled");

        int loads = 0;
        // Added without an owner and holding a reference to the local counter, so it has to be
        // removed before the lambda returns.
        const HandlerId counter = Scenes::OnLoaded().Add(nullptr, [&](const std::string&) { ++loads; });
        player.Tap("ClaimButton");
        player.Wait(0.6s);
        // Tapped while the claim is already under way; the way home must still load just one
        // scene.
        player.Tap("ResultPanel/HomeButton");
        ReachHome(player);
        EXPECT_EQ(loads, 1);
        Scenes::OnLoaded().Remove(counter);
    });
    // The first shift's 200 is given up by trying again, and the second shift's 200 is doubled to
    // 400. Both shifts still count as played.
    EXPECT_EQ(Saved().gold, gold + 400);
    EXPECT_EQ(Saved().data.play_make_milk_tea, 2);
}

TEST(Milktea, CanBePlayedOnOtherScreensAndInPortuguese) {
    // The tutorial is not skipped in this save. It is written once, so the second screen size
    // plays on from what the first session left.
    SaveAtLevel(7);
    for (const auto& [width, height] : {std::pair(640, 1422), std::pair(852, 1136)}) {
        Play(
            [shots = "milktea/size_" + std::to_string(width)](Player& player) {
                Localization::SetLanguage("pt");
                StartShift(player, 1, shots);
                const MilkTeaModel order = TakeMilkteaOrder(player);
                player.Wait(1.2s);
                player.Shot(shots);
                MakeMilktea(player, order);
                EXPECT_EQ(player.Read("Served"), "1/1");
            },
            {.width = width, .height = height});
    }
}

using MilkteaOrders = InterfaceTest;

// The alias gives these tests a suite name of their own on the shared fixture, which supplies the
// canvas and the player.
TEST_F(MilkteaOrders, AreThirtySixAndEachLooksDifferent) {
    std::map<std::pair<std::vector<MilkTea_Topping>, MilkTea_TeaWater>, MilkTeaModel> orders;
    // Repeats overwrite their own entry, so the map ends with the distinct orders. If the 36 are
    // equally likely, the chance that 1000 draws miss one is about 2 in 100 billion.
    for (int i = 0; i < 1000; ++i) {
        const MilkTeaModel order = MilkteaGameController::GenerateRandomMilkTeaModel();
        orders[{order.toppingIndexes, order.teaIndex}] = order;
    }
    ASSERT_EQ(orders.size(), 36);

    kit::Fill(canvas, "Paper", Stretch(), kWhite);
    std::map<std::string, int> looks;
    int cell = 0;
    for (const auto& [key, order] : orders) {
        // Fills a grid of 6 x 6 row by row. Cell 7 is column 1 of row 1 and lands at 161, 286.
        const int column = cell % 6, row = cell / 6;
        auto& drink = BuildMilkteaDrink(canvas, "Drink", TopLeft(55 + column * 106, 98 + row * 188), 0.48f);
        // Dresses the drink in the first order before its own, so that a picture left over from an
        // earlier model would show up as a duplicate look.
        drink.SetMilkTeaFromModel(orders.begin()->second);
        drink.SetMilkTeaFromModel(order);
        const Rig& cup = *drink.m_Anim;
        // The three pictures together make the look. Two orders that shared all of them would fall
        // on one key and leave fewer than 36.
        ++looks[cup.SlotPicture("bottom_a") + "|" + cup.SlotPicture("top_a") + "|" + cup.SlotPicture("milk")];
        ++cell;
    }
    EXPECT_EQ(looks.size(), 36);
    player.Shot("milktea/orders");
}

}  // namespace
}  // namespace scoop
