// The start-up, the supermarket, lunch, milk tea and the part-time job, with their end popups and the advertisement
// panel, in Portuguese on a tall phone, a common one and a tablet, and once in English, for looking at side by side:
// build/shots/screens/<shape>/. Each must still be reached by touch alone at each shape.

#include <algorithm>
#include <fstream>

#include "data/user_data.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/localization.hpp"
#include "modes/supermarket_parttime/parttime/pj_game_controller.hpp"
#include "platform/local/local_services.hpp"
#include "play/screen_shapes.hpp"
#include "play/steps/ad_steps.hpp"
#include "play/steps/home_steps.hpp"
#include "play/steps/live_steps.hpp"
#include "play/steps/lunch_steps.hpp"
#include "play/steps/making_steps.hpp"
#include "play/steps/milktea_steps.hpp"
#include "play/steps/parttime_steps.hpp"
#include "play/steps/supermarket_steps.hpp"
#include "support/sdk/remote_values.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

// Gives each mode its starting point: a save at level 7, the shape's size and language, and a
// player at home. The first launch and the forced update need another start and call Play
// themselves.
class ModeScreens : public ShapeTest {
protected:
    void SpeakTheShapesLanguage() const { Localization::SetLanguage(GetParam().language); }
    // The device's too, which the advertisements follow.
    void SetTheDevicesLanguage() const {
        // The language is a plain character pointer, so it is wrapped in a string to compare the
        // letters and not the addresses. Anything other than "pt" counts as English here, so a
        // third language would need its own branch.
        platform::Local().device.language = std::string(GetParam().language) == "pt"
                                                ? platform::SystemLanguage::Portuguese
                                                : platform::SystemLanguage::English;
    }

    // A player with every mode, at home, in a chat without donations.
    void PlayAtLevel7(const std::function<void(DBGameData&)>& edit, const std::function<void(Player&)>& session,
                      TestOptions options) const {
        // The language and the number of starts are set first and the caller's edit last, so an
        // edit may override them. The edit may be empty and is checked before the call.
        SaveAtLevel(7, [&](DBGameData& save) {
            SpeakTheShapesLanguage();
            save.data.game_start_count = 20;
            if (edit) edit(save);
        });
        // The shape always decides the size, whatever the caller passed. The other options, such
        // as the settings, go through as they came.
        options.width = GetParam().width;
        options.height = GetParam().height;
        Play(
            [&](Player& player) {
                // Done inside the session and before home is reached, so that the advertisements
                // shown later find the right language.
                SetTheDevicesLanguage();
                ReachHome(player);
                // Set once home is reached and before the session's own steps, so it holds for any
                // live that follows.
                SetRemoteValue("max_comment_donate_time", "-1");
                session(player);
            },
            options);
    }
    // With no edit an empty function is handed on, which the full form above skips.
    void PlayAtLevel7(const std::function<void(Player&)>& session) const { PlayAtLevel7({}, session, {}); }
    void PlayAtLevel7(const std::function<void(DBGameData&)>& edit, const std::function<void(Player&)>& session) const {
        PlayAtLevel7(edit, session, {});
    }
};

// From an empty data folder: the splash with its version lines, its loading, the van, the intro and the first visit,
// which is to the supermarket with a hand to show the way.
TEST_P(ModeScreens, TheFirstLaunch) {
    const std::string shots = Shots("first");
    Play(
        [&](Player& player) {
            // This test prepares no save, so the language has to be set here, as the first thing
            // in the session, before any text is waited for.
            SpeakTheShapesLanguage();
            SetTheDevicesLanguage();
            player.WaitFor("Splash/Logo", 0.5s);
            // Once the build's line is up: it must then read whole, at every shape.
            player.WaitUntil([&] { return !player.Read("Splash/BuildInfo").empty(); }, "the build's line", 1s);
            // Takes the picture at once, where SettleAndShoot would let the screen come to rest.
            // The splash, the curtain and the van are on screen only for a while, so their moments
            // are chosen by the waits.
            Shoot(player, shots, "splash");
            // The curtain of the scene's change, on its way down over the splash.
            player.Wait(0.55s);
            Shoot(player, shots, "loading");
            player.WaitFor("PopupScreenTransition/Van");
            player.Wait(0.5s);
            Shoot(player, shots, "van");
            player.WaitFor("IntroBubble");
            player.Wait(1.5s);
            Shoot(player, shots, "intro");
            WatchIntro(player);
            // From here on the screen stands still and waits for a touch, so the picture can
            // settle first.
            SettleAndShoot(player, shots, "pointed");
            EnterSupermarket(player, shots);
            TakeProduct(player, "strawberry_donut");
            // Shot after the first product, while the hand still shows the way; the other two only
            // fill the basket.
            Shoot(player, shots, "hand");
            TakeProduct(player, "rainbow_cake");
            TakeProduct(player, "bubble_tea");
            SettleAndShoot(player, shots, "basket");
            // Scanning, paying, eating and claiming each begin where the step before ended, so
            // none of these calls can be left out or moved.
            ScanCart(player, shots);
            PayByCard(player, shots);
            EatCart(player, shots);
            ClaimLiveReward(player, shots);
            DismissPrompts(player);
        },
        Options());
}

TEST_P(ModeScreens, AForcedUpdate) {
    const std::filesystem::path remote = TestFolder() / "remote.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the game reads it.
    std::ofstream(remote) << R"({"force_update": {"set": true, "interval": 1, "version": "99.0", "canClose": false}})";
    SaveAtLevel(7, [this](DBGameData&) { SpeakTheShapesLanguage(); });
    TestOptions options = Options();
    // The doubled braces are how fmt writes single ones. The result is a small JSON object whose
    // one value is the path of the file written above.
    options.settings = fmt::format(R"({{"remoteConfigSource": "{}"}})", remote.string());
    Play(
        [&](Player& player) {
            player.WaitFor("ForceUpdatePopup");
            // The popup may already exist while the van still covers it, so the van has to be gone
            // and the popup at rest before the picture.
            player.WaitGone("PopupScreenTransition/Van");
            player.Wait(2.5s);
            Shoot(player, Shots("start"), "force_update");
        },
        options);
}

// The privacy form from the settings, and the test panel opened by its code, down to a video of the stand-in ads.
TEST_P(ModeScreens, PrivacyTestModeAndAnAdvertisement) {
    const std::string shots = Shots("tools");
    // No size is given here, because PlayAtLevel7 fills it in from the shape.
    TestOptions options;
    // The code must be the same as the one typed into the gift field below, or the test panel
    // would not open. The first setting makes the privacy form available.
    options.settings = R"({"adConsentRequired": true, "testerCode": "Sprinkles"})";
    PlayAtLevel7(
        {},
        [&](Player& player) {
            player.Tap("SettingsButton");
            player.Tap("PopupSettings/PrivacyButton");
            player.WaitFor("PrivacyForm");
            SettleAndShoot(player, shots, "privacy");
            player.Tap("PrivacyForm/PanelClose");
            player.WaitGone("PrivacyForm");
            DismissPrompts(player);

            player.Tap("ProfileButton");
            player.Wait(0.7s);
            // Three taps on the version open the field for the code.
            for (int tap = 0; tap < 3; ++tap) player.Tap("PopupProfile/Version");
            player.WaitFor("PopupGiftCode");
            player.Type("CodeField", "Sprinkles");
            SettleAndShoot(player, shots, "gift_code");
            player.Tap("RedeemButton");
            SettleAndShoot(player, shots, "tester");
            // Found by the text it shows and not by a node's name. The text is the same in each
            // language here, unlike the exit button at lunch.
            player.Tap(Label("Enter Test UI"));
            player.WaitFor("Game data");
            SettleAndShoot(player, shots, "main");
            player.Tap("Game data");
            SettleAndShoot(player, shots, "game_data");
            // Goes back to the panel's first page, since the other pages are opened only from
            // there.
            player.Tap("UITestGame/BackButton");
            player.Tap("Part-time");
            SettleAndShoot(player, shots, "parttime");
            player.Tap("UITestGame/BackButton");
            player.Tap("Ads");
            SettleAndShoot(player, shots, "ads");
            player.Tap("AdsPage/Rewarded");
            player.WaitFor("AdContent");
            // The video is shot one second in, and the session ends while it is still running.
            player.Wait(1s);
            Shoot(player, shots, "video");
        },
        options);
}

TEST_P(ModeScreens, TheSupermarket) {
    const std::string shots = Shots("supermarket");
    // Unlocks products 1 to 14, both included, by casting the number to the product.
    const auto learnIceCreams = [](DBGameData& save) {
        for (int product = 1; product <= 14; ++product) save.data.SetUnlockPJRecipe(static_cast<PJProduct>(product));
    };
    PlayAtLevel7(learnIceCreams, [&](Player& player) {
        EnterSupermarket(player, shots);
        WalkTo(player, "Offers");
        SettleAndShoot(player, shots, "Offers");
        player.Tap("Offers/Combo[0]");
        SettleAndShoot(player, shots, "combo");
        DismissTopPrompt(player);
        // The name serves both as the place to walk to and as the picture's name.
        for (const char* section : {"FastFood", "IceCreamFridge"}) {
            WalkTo(player, section);
            SettleAndShoot(player, shots, section);
        }
        // Either door, open over the other, leaves the prices on its own side in view.
        player.Tap("IceCreamFridge/LeftDoor");
        // Each door gets a second to finish its swing, so the next tap and the picture meet it at
        // rest.
        player.Wait(1s);
        Shoot(player, shots, "fridge_left_open");
        player.Tap("IceCreamFridge/RightDoor");
        player.Wait(1s);
        player.Tap("IceCreamFridge/RightDoor");
        player.Wait(1s);
        Shoot(player, shots, "fridge_right_open");
        player.Tap("IceCreamFridge/RightDoor");
        for (const char* section : {"CakeFridge", "Crane"}) {
            WalkTo(player, section);
            SettleAndShoot(player, shots, section);
        }
        // The machines are free once a day, and their prizes come as gifts to open in the live.
        player.Tap("Crane/PlayButton");
        player.Wait(2s);
        Shoot(player, shots, "crane_play");
        // The same button is used twice: after the first tap the crane is shot at play, after the
        // second with its prize.
        player.Tap("Crane/PlayButton");
        player.Wait(2s);
        Shoot(player, shots, "crane_prize");
        WalkTo(player, "GiftMachine");
        player.Tap("GiftMachine/PlayButton");
        player.Wait(2.4s);
        Shoot(player, shots, "gift_machine");
        // Lets the machine finish before the player walks away to fill the basket.
        player.Wait(2s);
        WalkTo(player, "FastFood");
        TakeProduct(player, "cheeseburger");
        WalkTo(player, "Bakery");
        for (const char* pastry : {"croissant", "pancakes"}) TakeProduct(player, pastry);
        SettleAndShoot(player, shots, "basket");
        ScanCart(player, shots);
        PayByCard(player, shots);
        EatCart(player, shots);
        ClaimLiveReward(player, shots);
        // The supermarket has to be gone first, or the picture of home would still show it.
        player.WaitGone("PopupSupermarket");
        SettleAndShoot(player, shots, "home");
    });
}

TEST_P(ModeScreens, Lunch) {
    const std::string shots = Shots("lunch");
    PlayAtLevel7([&](Player& player) {
        EnterLunch(player, shots);
        player.ScrollTo("Shelf/Dumplings");
        player.Tap("Shelf/Dumplings");
        // This food is not free to take yet, so the tap brings an offer instead of serving it. The
        // offer is dismissed and awaited until gone, because it would catch the taps on the shelf.
        SettleAndShoot(player, shots, "offer");
        DismissTopPrompt(player);
        player.WaitGone("PopupUnlockLunchFoodAds");
        ServeFood(player, "CornSalad", 1, shots);
        // The corn salad has taken slot 1, and the slot is raised before each use: the sausage
        // goes to 2, the watermelon to 3, the rice to 4 and the chicken to 5.
        for (int slot = 1; const char* food : {"FriedSausage", "Watermelon", "WhiteRice", "FriedChicken"})
            ServeFood(player, food, ++slot);
        SettleAndShoot(player, shots, "tray");
        player.Tap("Menu/DoneButton");
        SettleAndShoot(player, shots, "drinks");
        FillGlass(player, shots);
        EatLunch(player, shots);
        ClaimLiveReward(player, shots);
        player.Wait(1.5s);
        Shoot(player, shots, "after");
        while (player.Sees("ContinueButton")) player.Tap("ContinueButton");
        // The continue buttons have been tapped away by now, however many came, and lunch is back
        // at its menu, from which it can be left.
        player.WaitFor("PopupLunch/Menu");
        player.Tap("PopupLunch/ExitButton");
        SettleAndShoot(player, shots, "exit");
        // The label is looked up in the language now in use, so the same line finds the button in
        // Portuguese and in English.
        player.Tap(Label(LanguageUtils::GetLocalizeString("exit", "Exit level", LanguageCategory::Common)));
        player.WaitGone("PopupLunch");
    });
}

TEST_P(ModeScreens, MilkTea) {
    const std::string shots = Shots("milktea");
    PlayAtLevel7([&](Player& player) {
        // Set before the mode starts, so that the shift ends after three customers and the result
        // can be reached quickly.
        SetRemoteValue("mt_total_customer_serve_require", "3");
        StartMilktea(player, shots);
        player.Wait(1.1s);
        Shoot(player, shots, "count_in");
        const MilkTeaModel order = TakeMilkteaOrder(player);
        player.Wait(1.2s);
        Shoot(player, shots, "order");
        MakeMilktea(player, order, shots);
        ServeMilktea(player, 1);

        // Past the two drinks that teach, one made upside down, and a look at leaving.
        const MilkTeaModel third = TakeMilkteaOrder(player);
        // A copy is turned round and the order itself kept, as it is needed for the right drink
        // later. Toppings 1, 2, 3 become 3, 2, 1, which is wrong only because their order counts.
        MilkTeaModel upsideDown = third;
        std::ranges::reverse(upsideDown.toppingIndexes);
        MakeMilktea(player, upsideDown);
        player.Wait(0.8s);
        Shoot(player, shots, "wrong");
        // The same customer is still waiting after the wrong drink. The order returned is not
        // needed, as it is still held in third.
        TakeMilkteaOrder(player);
        player.Tap("QuitButton");
        SettleAndShoot(player, shots, "quit");
        player.Tap("StayButton");
        // Staying keeps the drink to be made, so the untouched order can now be served and ends
        // the shift.
        MakeMilktea(player, third);
        player.WaitFor("DoubleButton");
        SettleAndShoot(player, shots, "result");
        player.Tap("DoubleButton");
        // Returns while the video is on screen, which is why it can still be shot a second later;
        // its end is awaited separately.
        WaitForVideo(player);
        player.Wait(1s);
        Shoot(player, shots, "video");
        player.WaitGone("AdPanel");
        SettleAndShoot(player, shots, "doubled");
        player.Tap("ClaimButton");
        ReachHome(player);
    });
}

TEST_P(ModeScreens, ThePartTimeJob) {
    const std::string shots = Shots("parttime");
    // Waits and then shoots, with 0.7 seconds unless a moment of its own is given, as for the
    // count before the start. It holds the folder's name by reference, which lives until the test
    // ends.
    const auto settle = [&](Player& player, const std::string& name, Player::Duration after = 0.7s) {
        player.Wait(after);
        Shoot(player, shots, name);
    };
    PlayAtLevel7([&](Player& player) {
        // Two customers are enough: the first order shows the cooking and the discovery, the
        // second the hint.
        SetRemoteValue("pj_total_customer_serve_require", "2");
        EnterPartTimeJob(player);
        settle(player, "start");
        player.Tap("GuideButton");
        settle(player, "guide");
        player.Back();
        player.WaitGone("IngredientGuide");
        player.Tap("StartPanel/StartButton");
        settle(player, "count_in", 1.1s);

        const PJProductModel& first = WaitForDessertOrder(player);
        settle(player, "order", 1.2s);
        player.Tap("Trays");
        // Picks what the order asks for, so the first dessert is right and leads to the discovery
        // below. Ingredients and method both come from the model and need no fixed recipe here.
        for (PJIngredient ingredient : first.Ingredients()) PickIngredient(player, ingredient);
        settle(player, "picker");
        player.Tap("Picker/DoneButton");
        // The button's name ends in the name of the enum's value, so it follows the method of
        // whichever dessert was ordered.
        player.Tap("PJCookingMethodItem_" + EnumName(first.CookingMethod()));
        settle(player, "method");
        player.Tap("CookButton");
        settle(player, "served");
        player.WaitFor("Book");
        settle(player, "discovery", 0.4s);
        // The hand shows that the discovery is over and the picker can be used again.
        player.WaitFor("Picker/Hand");
        player.Tap("RecipeButton");
        settle(player, "book");
        player.Tap("RecipeBook/CloseButton");
        // Puts the picker away before the second order is awaited.
        player.Tap("Picker/DoneButton");

        WaitForDessertOrder(player);
        player.Tap("SuggestButton");
        WaitForVideo(player);
        settle(player, "hint_video", 1s);
        player.WaitGone("AdPanel");
        // The hint is shot only after the advertisement has left, since it lies under it until
        // then.
        settle(player, "hint");
        player.Tap("QuitButton");
        settle(player, "quit");
        player.Tap("StayButton");
        // Serves the second order in one call, without pictures, as its steps were shown with the
        // first.
        ServeDessert(player);

        player.WaitFor("DoubleButton");
        settle(player, "result");
        player.Tap("ClaimButton");
        player.Tap("ClaimButton");
        player.WaitFor("PopupUnlockPartTimeProduct");
        settle(player, "on_sale", 1.5s);
        DismissPrompts(player);
    });
}

// Seven tests at three shapes make 21 runs, and the English line below adds 7. The prefixes keep
// the two groups apart and let one be run alone by a filter.
INSTANTIATE_TEST_SUITE_P(InPortuguese, ModeScreens, testing::ValuesIn(kShapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(InEnglish, ModeScreens, testing::ValuesIn(kInEnglish), ShapeName);

}  // namespace
}  // namespace scoop
