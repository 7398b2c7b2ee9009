// The home screen and everything that opens from it, on a tall phone, a common one and a tablet in Portuguese, and once
// in English, for looking at side by side: build/shots/screens/<shape>/home_*. Each must be reached by touch alone at
// each shape.

#include "data/db_helper.hpp"
#include "data/user_data.hpp"
#include "foundation/text/localization.hpp"
#include "home/game_scene.hpp"
#include "play/screen_shapes.hpp"
#include "play/steps/ad_steps.hpp"
#include "play/steps/home_steps.hpp"
#include "play/steps/making_steps.hpp"
#include "play/steps/reward_steps.hpp"
#include "play/steps/shop_steps.hpp"

namespace scoop {
namespace {

// Prepares a save, brings the player home and shoots what opens. Tests call Save before
// PlayAtHome, so the session starts from the edited save; Look then serves each popup in turn.
class HomeScreens : public ShapeTest {
protected:
    // A save at that level, read in the shape's language.
    void Save(int level, const std::function<void(DBGameData&)>& edit = {}) const {
        // The language is set before the caller's edit runs, so the edit already works in it and
        // may still change anything else.
        SaveAtLevel(level, [&](DBGameData& save) {
            Localization::SetLanguage(GetParam().language);
            // An edit is optional, and calling an empty std::function would throw.
            if (edit) edit(save);
        });
    }
    void PlayAtHome(const std::function<void(Player&)>& session) const {
        Play(
            [&](Player& player) {
                ReachHome(player);
                session(player);
            },
            Options());
    }

    // Waits for what opens, lets it settle and shoots it.
    void Look(Player& player, const std::string& popup, const std::string& name) const {
        player.WaitFor(popup);
        // The shape's name picks the folder and the second name ends the file's: "settings" on the
        // common phone becomes home_settings under screens/9x16.
        SettleAndShoot(player, fmt::format("screens/{}/home", GetParam().name), name);
    }
};

TEST_P(HomeScreens, SettingsAndProfile) {
    Save(7, [](DBGameData& save) { save.data.current_pet = "dog"; });
    PlayAtHome([this](Player& player) {
        Look(player, "StartButton", "home");

        player.Tap("UIHeader/SettingsButton");
        Look(player, "PopupSettings/RateButton", "settings");
        player.Tap("PopupSettings/Language");
        Look(player, "PopupSelectLanguage/Frame", "language");
        // Popups are closed from the top down, each one gone before the next touch. Otherwise the
        // next tap or Back could meet the popup that is still leaving. The settings stay open
        // beneath the language and the rating, and go last.
        player.Back();
        player.WaitGone("PopupSelectLanguage/Frame");
        player.Tap("PopupSettings/RateButton");
        // A star is picked for the picture, but the rating is left with Back and never sent.
        player.Tap("PopupRate/Star_4");
        Look(player, "PopupRate/RateButton", "rate");
        player.Back();
        player.WaitGone("PopupRate");
        player.Back();
        player.WaitGone("PopupSettings/Frame");

        // The longest name that is taken, in the widest letters.
        player.Tap("PlayerInfoPanel/RenameButton");
        player.Type("NameField", "MMMMMMMMMMMMMMMM");
        Look(player, "PopupRename/OkButton", "rename");
        player.Tap("PopupRename/OkButton");
        player.WaitGone("PopupRename");
        // Shows the same sixteen letters again, now in the panel at home, where they have to fit a
        // different place than the text field.
        Look(player, "PlayerInfoPanel/Name", "long_name");

        player.Tap("ProfileButton");
        Look(player, "PopupProfile/Awards", "profile");
        // Opens the guide on top of the profile, so the guide is closed first and the profile
        // after it.
        player.Tap("Awards/Item1");
        Look(player, "PopupAwardGuide/GoButton", "award_guide");
        player.Tap("PopupAwardGuide/CloseButton");
        player.WaitGone("PopupAwardGuide");
        player.Tap("PopupProfile/CloseButton");
        player.WaitGone("PopupProfile");

        player.Tap("PlayerAchievementPanel");
        Look(player, "PopupAchievement", "ranks");
        DismissPrompts(player);
    });
}

TEST_P(HomeScreens, QuestsWheelAndDailyGifts) {
    Save(7, [](DBGameData& save) {
        // Stamped with the present, so that the quests set below pass for today's and are not
        // renewed when the session begins.
        save.data.daily_quest_time = DateTime::Now();
        // Only lunch starts with a count, and its flag is still false; the other three take their
        // defaults. The stage's macarons start the same way as lunch.
        save.data.daily_quest = {{"lunch", {1, false}}, {"lucky_wheel", {}}, {"versus", {}}, {"collab", {}}};
        save.data.current_accumulated_quest = "macarons";
        save.data.daily_quest_accumulated = {{"macarons", {1, false}}};
    });
    PlayAtHome([this](Player& player) {
        player.Tap("DailyQuestButton");
        Look(player, "PopupDailyQuest/Countdown", "quests");
        player.Tap("Quest1/ClaimButton");
        // Gives the claim time to play out, so the second picture of the same popup shows the
        // state after it.
        player.Wait(3s);
        Look(player, "PopupDailyQuest/Countdown", "quests_claimed");
        player.Tap("Stage/InfoButton");
        Look(player, "PopupAccumulatedQuestInfo/Status", "quest_stage");
        DismissPrompts(player);

        player.Tap("LuckyWheelButton");
        Look(player, "SpinButton", "wheel");
        player.Tap("SpinButton");
        // A plain wait, since the picture is meant to catch the wheel while it turns. The end of
        // the spin is awaited by its count in the progress instead.
        player.Wait(1s);
        Look(player, "PopupLuckyWheel", "wheel_turning");
        player.WaitUntil([] { return DBHelper::Progress().lucky_wheel_spin_count == 1; }, "the prize");
        player.Wait(1s);
        // The prize may or may not be a decoration. If it is, its popup lies over the wheel and
        // has to be accepted before the spin button can be shot again.
        if (player.Sees("PopupGetRewardDeco")) {
            Look(player, "PopupGetRewardDeco/ContinueButton", "wheel_decoration");
            AcceptDecoration(player);
        }
        Look(player, "SpinButton", "wheel_prize");
        DismissPrompts(player);

        player.Tap("DailyLoginButton");
        Look(player, "PopupDailyLogin/ClaimButton", "daily_login");
        player.Tap("PopupDailyLogin/ClaimButton");
        // The saved count tells that the gift was given; the second after it lets the stamp land
        // before the picture.
        player.WaitUntil([] { return DBHelper::Progress().daily_login_count == 1; }, "the first gift");
        player.Wait(1s);
        Look(player, "PopupDailyLogin/Stamp", "daily_login_claimed");
        player.Tap("PopupDailyLogin/CloseButton");
        // The next day's gift is a decoration; the quests are renewed by then, so they come first.
        player.GetEngine().Skip(24h);
        player.Wait(1s);
        player.Tap("DailyLoginButton");
        player.Tap("PopupDailyLogin/ClaimButton");
        Look(player, "PopupGetRewardDeco/ContinueButton", "daily_login_decoration");
        AcceptDecoration(player);
        DismissPrompts(player);
    });
}

TEST_P(HomeScreens, Decoration) {
    // Enough for the second skin and no more; the counter is one video from the offer to remove them.
    Save(7, [](DBGameData& save) {
        save.gold = 8000;
        save.data.ad_rewarded_video_watched_to_show_remove_ad = 5;
    });
    PlayAtHome([this](Player& player) {
        player.Tap("DecorBtn");
        // The decorations need this time to slide in before their tabs are tapped.
        player.Wait(1.2s);
        // Strings rather than literals, so that they can be joined: "Skin" gives the tab SkinTab
        // and the picture deco_Skin.
        for (const std::string type : {"Skin", "Pet", "Wall", "Table", "Food"}) {
            player.Tap(type + "Tab");
            Look(player, "Item1", "deco_" + type);
        }
        player.Tap("SkinTab");
        player.Tap("Item1/BuyButton");
        Look(player, "PopupConfirmBuyDeco/BuyButton", "deco_confirm");
        player.Tap("PopupConfirmBuyDeco/BuyButton");
        Look(player, "PopupGetRewardDeco/ContinueButton", "deco_reward");
        player.Tap("PopupGetRewardDeco/ContinueButton");
        player.WaitGone("PopupGetRewardDeco");

        player.Tap("WallTab");
        // The first purchase has used up the gold, so the same confirmation now leads to the
        // refusal. Swapping the two purchases would change which popups appear.
        player.Tap("Item2/BuyButton");
        player.Tap("PopupConfirmBuyDeco/BuyButton");
        Look(player, "PopupNotEnoughGold", "not_enough_gold");
        player.Back();
        player.WaitGone("PopupNotEnoughGold");

        player.Tap("PetTab");
        player.Tap("Item0/AdButton");
        // The first tap on the pet's video button brings the offer in front of the video, and that
        // video is then watched from there.
        Look(player, "PopupOfferRemoveAds/ContinueButton", "remove_ads_offer");
        WatchVideo(player);
        // Two more videos after the first make three, which is what the pet costs. The second of
        // waiting lets the decorations return before the button is tapped again.
        for (int more = 0; more < 2; ++more) {
            player.Wait(1s);
            player.Tap("Item0/AdButton");
            WatchVideo(player);
        }
        Look(player, "PopupGetRewardDeco/ContinueButton", "deco_pet");
        player.Tap("PopupGetRewardDeco/ContinueButton");
        player.Wait(1s);
        // The certificate follows only after the reward has been accepted, so the two pictures
        // cannot change places.
        Look(player, "PopupAdoptPet/AcceptButton", "deco_certificate");
        player.Tap("PopupAdoptPet/AcceptButton");
        player.WaitGone("PopupAdoptPet");
        player.Tap("DecorationPanel/BackButton");
        DismissPrompts(player);
    });
}

TEST_P(HomeScreens, ShopAndOffers) {
    Save(7, [](DBGameData& save) {
        // Enough for the silver chest but not for the medium gold. The refused purchase comes
        // first and leaves the rubies for the chest.
        save.ruby = 15;
        save.data.game_start_count = 3;
    });
    // Uses Play directly, as OpenShop takes the place of ReachHome here.
    Play(
        [this](Player& player) {
            OpenShop(player);
            Look(player, "PopupShop/Offers", "shop");
            player.Tap("Offers/NextButton");
            Look(player, "PopupShop/Offers", "shop_offer_next");
            // Each row is scrolled into reach first, and its id also ends the picture's name, as
            // in shop_gold_small.
            for (const char* row : {"chest_silver", "gold_small", "ruby_large"}) {
                ReachShopRow(player, row);
                Look(player, "PopupShop/List", std::string("shop_") + row);
            }
            BuyShopRow(player, "gold_medium");
            Look(player, "PopupConfirmRuby/RubyButton", "shop_confirm");
            player.Tap("PopupConfirmRuby/RubyButton");
            Look(player, "PopupMessage/MiddleButton", "shop_too_dear");
            player.Tap("PopupMessage/MiddleButton");
            player.WaitGone("PopupMessage");

            BuyShopRow(player, "chest_silver");
            player.Tap("PopupConfirmRuby/RubyButton");
            player.WaitFor("PopupChestOpen2/Chest");
            // Catches the chest shortly after it appears; the rewards are awaited separately
            // below.
            player.Wait(0.3s);
            Look(player, "PopupChestOpen2", "shop_chest_opening");
            player.WaitFor("PopupChestOpen2/Rewards");
            Look(player, "PopupChestOpen2/Rewards", "shop_chest");
            CollectRevealedReward(player);

            player.Tap("PopupShop/CloseButton");
            DismissPrompts(player);

            player.Tap("Offers/party_pack");
            player.Wait(1s);
            Look(player, "PopupOffer/BuyButton", "home_offer");
        },
        Options());
}

// A beginner's home: the push towards the decorations after a few plays, and what a locked button says.
TEST_P(HomeScreens, ABeginnersHome) {
    // The setting is put back to 0 while the save is prepared, so the push towards the decorations
    // has not yet been used up when the session starts.
    Save(1, [](DBGameData&) { UserData::SetDataInt("forced_decoration", 0); });
    Play(
        [this](Player& player) {
            ReachHome(player);
            // Back from a third play.
            DBHelper::Progress().game_complete_count = 3;
            // The count of plays is raised before this call, so that home is entered with three
            // plays already behind the player.
            GameScene::instance->ResetToMain();
            // Looks once a second, at most twenty times, until the target can be tapped. A popup
            // about the next rank may cover it and is put away on the way. If the target never
            // comes, the loop just ends and the Look below waits for it.
            for (int look = 0; look < 20 && !player.CanTap("ForceTutPanel/Target"); ++look) {
                player.Wait(1s);
                if (player.Sees("PopupNextAchievement")) DismissTopPrompt(player);
            }
            Look(player, "ForceTutPanel/Target", "forced_decoration");
            player.Tap("ForceTutPanel/Target");
            player.Tap("DecorationPanel/BackButton");
            DismissPrompts(player);

            player.Tap("LuckyWheelButton");
            player.Wait(0.3s);
            Look(player, "Toast", "locked_wheel");
            // A message keeps off the streamer's face, and in the decorations off their tabs.
            EXPECT_LT(player.PositionOf("Toast/Holder").y, player.PositionOf("Streamer/Figure").y);
            // The first message must be gone, or the next look at the same name could find it
            // instead of the one about the decoration.
            player.WaitGone("Toast");
            player.Tap("DecorBtn");
            player.Wait(1.2s);
            player.Tap("WallTab");
            player.Tap("Item3/GoButton");
            player.Wait(0.3s);
            Look(player, "Toast", "locked_decoration");
            EXPECT_LT(player.PositionOf("Toast/Holder").y, player.PositionOf("Streamer/Figure").y);
            // The message's lower edge must lie above the tab's upper edge. Together with the
            // check before it, this keeps the message between the tabs and the figure.
            EXPECT_GT(player.WaitFor("Toast/Holder").WorldRect().min.y, player.WaitFor("WallTab").WorldRect().max.y);
        },
        Options());
}

// What follows a live that brings a level, followers, a rank and awards.
TEST_P(HomeScreens, CareerAfterALive) {
    Save(8, [](DBGameData& save) { save.follower = 400; });
    PlayAtHome([this](Player& player) {
        // Sets off the whole chain of popups that the rest of the test answers in order: the
        // level, the followers, the rank, two awards and the next rank. Each tap or wait counts on
        // the one before it.
        ComeHomeWithCareerNews();

        player.Tap("PopupPlayerLevelUp/OkButton");
        player.WaitFor("PopupFollowerGain");
        player.Wait(0.5s);
        // No button is tapped here; the new rank is simply awaited as the next popup.
        Look(player, "PopupFollowerGain", "follower_gain");
        Look(player, "PopupNewAchievement/OkButton", "new_rank");
        player.Tap("PopupNewAchievement/OkButton");
        player.WaitFor("PopupNewAward");
        player.Wait(1.6s);
        Look(player, "PopupNewAward/OkButton", "new_award");
        player.Tap("PopupNewAward/OkButton");
        // Both awards use a popup of the same name, so a wait by name could not tell them apart.
        // The pause lets the second one take the first one's place.
        player.Wait(1.6s);
        player.Tap("PopupNewAward/OkButton");
        player.WaitFor("PopupNextAchievement");
        player.Wait(1.3s);
        Look(player, "PopupNextAchievement/OkButton", "next_rank");
        DismissPrompts(player);
    });
}

// Each of the six tests runs once for each shape, 18 runs here and 6 more in English below. A run
// is named like InPortuguese/HomeScreens.Decoration/Shape9x20, and a new shape in the table adds
// its runs without a change here.
INSTANTIATE_TEST_SUITE_P(InPortuguese, HomeScreens, testing::ValuesIn(kShapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(InEnglish, HomeScreens, testing::ValuesIn(kInEnglish), ShapeName);

}  // namespace
}  // namespace scoop
