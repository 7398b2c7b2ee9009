/*
 * Buys, tries on, earns and names decorations in the decoration panel and checks the room, the
 * popups and the save. OpenTab brings a test from any start to the wanted tab, and the cells there
 * are addressed by position as Item0, Item1 and so on. Room() gives access to the pictures and the
 * character that are really shown, which lets a test tell what is merely displayed from what is
 * stored. Shot and WatchAd add the waits that the popups need.
 */
#include "engine/render/image.hpp"
#include "engine/rig/rig.hpp"
#include "home/character_panel.hpp"
#include "home/decoration/deco_popups.hpp"
#include "home/game_scene.hpp"
#include "live/streamer/home_character_avatar.hpp"
#include "play/steps/ad_steps.hpp"
#include "play/steps/home_steps.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Goes home and opens the panel only when it is not yet showing, so later calls within one run
// just switch tabs. The type is the start of the tab's name, as in SkinTab.
void OpenTab(Player& player, const std::string& type) {
    if (!player.Sees("DecorationPanel")) {
        ReachHome(player);
        player.Tap("DecorBtn");
        player.Wait(1.2s);
    }
    player.Tap(type + "Tab");
}

void Shot(Player& player, const std::string& name) {
    player.Wait(0.6s);
    player.Shot("home/deco_" + name);
}

void WatchAd(Player& player, const std::string& cell) {
    player.Tap(cell + "/AdButton");
    WatchVideo(player);
    player.Wait(1s);
}

// Valid only while the game scene exists, so it is called afresh inside each Play rather than
// kept.
const CharacterPanel& Room() { return *GameScene::instance->m_CharacterPanel; }

TEST(Decoration, EachKindIsBoughtAndStillThereAfterARestart) {
    // The exact price of all five purchases, 49000, in the order of the loop below. A price that
    // is too high leaves a later purchase short, and one that is too low leaves gold over at the
    // end.
    constexpr int kAllFive = 8000 + 25000 + 6000 + 5000 + 5000;
    SaveAtLevel(1, [](DBGameData& save) { save.gold = kAllFive; });
    Play([](Player& player) {
        for (const std::string type : {"Skin", "Pet", "Wall", "Table", "Food"}) {
            OpenTab(player, type);
            player.Tap("Item1/BuyButton");
            if (type == "Skin") Shot(player, "confirm");
            player.Tap("PopupConfirmBuyDeco/BuyButton");
            Shot(player, "reward_" + type);
            player.Tap("PopupGetRewardDeco/ContinueButton");
            // A pet brings one more popup than the other kinds, and it must be accepted before the
            // next tab can be opened.
            if (type == "Pet") player.Tap("PopupAdoptPet/AcceptButton");
            Shot(player, type);
        }
        // What is owned is put on with a tap, and a second tap on it changes nothing.
        OpenTab(player, "Skin");
        player.Tap(player.PositionOf("Item0/Preview"));
        EXPECT_EQ(Saved().data.current_skin, "Davada");
        player.Tap(player.PositionOf("Item0/Preview"));
        player.Tap(player.PositionOf("Item1/Preview"));
        EXPECT_EQ(Saved().data.current_skin, "Minty");
        player.PullThePlug();
    });
    EXPECT_EQ(Saved().gold, 0);
    Play([](Player& player) {
        ReachHome(player);
        // After the restart the room itself is examined, not the save, which shows that the stored
        // choices are also put on display.
        EXPECT_THAT(Room().characterAvatar->m_Character->Skins(), ElementsAre("Minty"));
        EXPECT_TRUE(player.Sees("CharacterPanel/Pet/dog"));
        EXPECT_TRUE(player.Sees("CharacterPanel/FoodDeco/pancakes"));
        EXPECT_EQ(Room().m_Wall->picture, Picture::Load("Images/Room/wall_kitchen"));
        EXPECT_EQ(Room().m_Table->picture, Picture::Load("Images/Room/table_marble"));
    });
}

TEST(Decoration, WhatIsDeclinedTooDearLockedOrOnlyTriedOnChangesNothing) {
    SaveAtLevel(1);
    Play([](Player& player) {
        OpenTab(player, "Wall");
        player.Tap("Item1/BuyButton");
        player.Tap("PopupConfirmBuyDeco/CloseButton");
        // Item2 costs more than the starting 10000, so confirming leads to the refusal instead of
        // a purchase.
        player.Tap("Item2/BuyButton");
        player.Tap("PopupConfirmBuyDeco/BuyButton");
        player.WaitFor("PopupNotEnoughGold");
        player.Wait(0.5s);
        player.Back();

        EXPECT_FALSE(player.Sees("Item3/BuyButton"));
        player.Tap("Item3/GoButton");
        EXPECT_THAT(player.Read("Toast"), HasSubstr("level 2"));

        // A tap on the preview hangs the wall without buying it. Leaving the panel has to bring
        // back the one that is owned.
        player.Tap(player.PositionOf("Item2/Preview"));
        EXPECT_EQ(Room().m_Wall->picture, Picture::Load("Images/Room/wall_beach"));
        player.Tap("BackButton");
        DismissPrompts(player);
        EXPECT_EQ(Room().m_Wall->picture, Picture::Load("Images/Room/wall_parlour"));
    });
    EXPECT_EQ(Saved().gold, 10000);
    EXPECT_EQ(Saved().data.current_wall, 1);
}

TEST(Decoration, ThreeAdvertisementsAdoptAPetThatCanBeNamed) {
    SaveAtLevel(1);
    Play([](Player& player) {
        OpenTab(player, "Pet");
        WatchAd(player, "Item0");
        WatchAd(player, "Item0");
        // The label counts the advertisements already watched, so the third one completes the
        // price and brings the reward popup.
        EXPECT_EQ(player.Read("Item0/AdButton"), "(2/3)");
        WatchAd(player, "Item0");
        player.Tap("PopupGetRewardDeco/ContinueButton");
        player.Wait(2s);
        Shot(player, "certificate");

        // The limit lies between these two names: 17 characters are refused and 16 accepted. The
        // accepted one takes 19 bytes in UTF-8, because three of its letters need two bytes each,
        // so a limit of 16 bytes would wrongly refuse it.
        player.Type("NameField", "Pão de Açúcar Jr.");
        player.Tap("AcceptButton");
        EXPECT_EQ(player.Read("Toast"), "Pet name is too long");
        player.Type("NameField", "Pão de Açúcar Jr");
        player.Tap("AcceptButton");
        EXPECT_EQ(player.Read("Item0/PetName"), "Pão de Açúcar Jr");
        EXPECT_EQ(Saved().data.pet_rename.Get("cat"), "Pão de Açúcar Jr");

        player.Tap("Item0/CertificateButton");
        // An empty name is accepted and takes the player's own name away, so the cell shows Mochi
        // again.
        player.Type("NameField", "");
        player.Tap("AcceptButton");
        EXPECT_EQ(player.Read("Item0/PetName"), "Mochi");
    });
    EXPECT_EQ(Saved().data.current_pet, "cat");
    EXPECT_EQ(Saved().data.deco_ads_counter.Get("Pet_cat"), 3);
    EXPECT_EQ(Saved().gold, 10000);
}

TEST(Decoration, SeveralPrizesAreShownInTurn) {
    SaveAtLevel(1);
    Play([](Player& player) {
        ReachHome(player);
        // With no prizes there is nothing to wait for, and the task must be done at once.
        EXPECT_TRUE(PopupGetRewardDeco::ShowAsync({}).IsDone());
        // Both prizes pass true, yet only the wall is expected to show the LimitedTag, so the flag
        // alone does not decide it. The task stays open until the last prize has been continued.
        const Task<> seen =
            PopupGetRewardDeco::ShowAsync({{DecoItemType::Skin, 4, true}, {DecoItemType::Wall, 4, true}});
        player.Wait(0.6s);
        EXPECT_FALSE(player.Sees("LimitedTag"));
        player.Tap("ContinueButton");
        Shot(player, "reward_limited");
        EXPECT_TRUE(player.Sees("LimitedTag"));
        EXPECT_FALSE(seen.IsDone());
        player.Tap("ContinueButton");
        EXPECT_TRUE(seen.IsDone());

        // The cross leaves the rest unseen.
        const Task<> skipped = PopupGetRewardDeco::ShowAsync(
            {{DecoItemType::Skin, 4, false}, {DecoItemType::Wall, 4, false}, {DecoItemType::Food, 1, false}});
        // Closing on the first of three prizes completes the task as well, so a caller that awaits
        // it is not left hanging.
        player.Tap("PopupGetRewardDeco/CloseButton");
        EXPECT_TRUE(skipped.IsDone());
        player.WaitGone("PopupGetRewardDeco");
    });
}

}  // namespace
}  // namespace scoop
