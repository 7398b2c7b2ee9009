/*
 * Plays the live stream through a real player's taps and drags, and checks faces, payments, videos
 * and the save, often by looking straight into the live's members. A test first writes a save that
 * decides which live will come, then starts the game with Play and reaches the live either by
 * skipping the making or by going through it. Gold is mostly read just before an action and
 * compared exactly after it, so a second payment fails as surely as a missing one. For that reason
 * the helpers turn off chat donations before the live starts.
 */
#include <filesystem>
#include <fstream>

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "data/user_data.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "icecream/made/base_ice_cream.hpp"
#include "icecream/made/table_ice_cream.hpp"
#include "icecream/making/progress_steps.hpp"
#include "live/ending/end_live_popup.hpp"
#include "live/ending/mission_end_gold_multiplier.hpp"
#include "live/food/supermarket_mukbang_item.hpp"
#include "live/ice_cream/ice_cream_mukbang.hpp"
#include "live/session/viewer_donate.hpp"
#include "platform/local/local_services.hpp"
#include "platform/settings.hpp"
#include "play/screen_shapes.hpp"
#include "play/steps/ad_steps.hpp"
#include "play/steps/cone_steps.hpp"
#include "play/steps/home_steps.hpp"
#include "play/steps/live_steps.hpp"
#include "play/steps/making_steps.hpp"
#include "play/steps/roll_steps.hpp"
#include "shell/widgets/counting_label.hpp"
#include "support/data/saves.hpp"
#include "support/sdk/remote_values.hpp"
#include "support/test_folder.hpp"

namespace scoop {
namespace {

// A player who has seen the tutorial, after that many plays; after exactly one, a premium food is certain.
void SaveAfterPlays(int plays) {
    SaveAtLevel(1, [plays](DBGameData& save) {
        save.data.game_complete_count = plays;
        UserData::SetDataInt("show_tut_mukbang", 1);
    });
}

// One whose next request is of that kind, since she has played the others.
void SaveBeforeFirst(IceCreamType kind) {
    // The other kind is marked as played and this one is not: asked for Cone, it sets Roll to 1,
    // which leaves the cone as the new kind to request.
    SaveAtLevel(6, [kind](DBGameData& save) {
        save.data.game_complete_count = 0;
        save.data.play_ice_cream_mode_count[kind == IceCreamType::Cone ? "Roll" : "Cone"] = 1;
        UserData::SetDataInt("show_tut_mukbang", 1);
    });
}

// With no donations in the chat, so that every coin can be accounted for.
IceCreamMukbang& QuietLive(Player& player, IceCreamType kind, const IceCreamCreationModel& recipe,
                           const std::string& shots = {}) {
    // The order matters: the request is taken from home, the van's transition must be gone before
    // the jump, and the remote value must be set before the live that reads it begins. The
    // returned reference is good only while that live is on.
    ReachHome(player);
    TakeRequest(player, shots);
    player.WaitGone("PopupScreenTransition/Van");
    SetRemoteValue("max_comment_donate_time", "-1");
    SkipToLive(player, kind, recipe);
    return player.Find<IceCreamMukbang>();
}

// The same by way of the making, for a save of SaveBeforeFirst.
IceCreamMukbang& MakeAndGoLive(Player& player, IceCreamType kind, const std::string& shots) {
    ReachHome(player);
    SetRemoteValue("max_comment_donate_time", "-1");
    TakeRequest(player, shots);
    // Anything but a cone is made as a roll, so this helper suits just the two kinds that
    // SaveBeforeFirst prepares.
    if (kind == IceCreamType::Cone)
        MakeCone(player, PlainCone());
    else
        MakeRoll(player, PlainRoll());
    WaitOutDoneScreen(player);
    auto& live = player.Find<IceCreamMukbang>();
    // Confirms that the prepared save really led to the wanted kind, before a test relies on it.
    EXPECT_EQ(live.Kind(), kind);
    return live;
}

// The baked assets, as links, with the table of premium foods written anew.
std::filesystem::path AssetsWithPremiumFoods(const std::string& table) {
    namespace fs = std::filesystem;
    const fs::path changed = "content/ScriptableObjects/DataConfig/PremiumFoodConfigSO.json";
    const fs::path from = BuildFolder() / "assets";
    fs::path to = TestFolder() / "assets";
    // Each folder on the way is made, and holds links to everything else that is beside the way.
    fs::path folder;
    // Walks the path part by part, with folder one step behind. First folder is empty, and
    // everything in assets except "content" is linked; then everything in "content" except
    // "ScriptableObjects", and so on down to the neighbours of the table itself.
    for (const fs::path& step : changed) {
        fs::create_directories(to / folder);
        for (const fs::directory_entry& entry : fs::directory_iterator(from / folder)) {
            const fs::path link = to / folder / entry.path().filename();
            // The part on the way is never linked. A linked folder, or a link in place of the
            // table, would send the write below into the baked assets that other tests share.
            // Links that exist are kept, so a test can call this twice.
            if (entry.path().filename() != step && !fs::exists(link)) fs::create_symlink(entry.path(), link);
        }
        folder /= step;
    }
    // Replaces the table of an earlier call. The stream is a temporary and closes at the end of
    // this statement, so the file is complete when the path is returned.
    std::ofstream(to / changed) << table;
    return to;
}

std::string Face(const IceCreamMukbang& live) { return live.m_Character->m_Character->CurrentName(1); }

// A face may take a while to come, so this asks again for up to 12 s, where Face alone gives the
// one worn at this moment.
void ExpectFace(Player& player, const IceCreamMukbang& live, const std::string& face) {
    player.WaitUntil([&] { return Face(live) == face; }, "the face " + face, 12s);
}

TEST(Live, TheMainLoopPaysAndIsRemembered) {
    // Unlike the other saves here, this one does not mark the tutorial as seen, so the first live
    // shows it.
    SaveAtLevel(1, [](DBGameData& save) { save.data.game_complete_count = 0; });
    const std::int64_t goldBefore = Saved().gold;
    Play([](Player& player) {
        ReachHome(player);
        TakeRequest(player, "live/loop");
        MakeCup(player, PlainCup());
        WaitOutDoneScreen(player);
        player.WaitFor("Speech");
        player.Wait(2s);
        player.Shot("live/loop_tutorial");
        // While the tutorial speaks, the second cup cannot be tapped yet; the request bubble
        // afterwards marks that the live has begun.
        EXPECT_FALSE(player.CanTap("Place2"));
        player.WaitFor("CupLive/Request");
        SettleAndShoot(player, "live/loop", "start");
        EatIceCreams(player, "live/loop");
        EXPECT_FLOAT_EQ(player.Find<MukbangProgressStep>().m_ProgressFill->fillAmount, 1);

        player.WaitFor("PopupEndLiveIceCream");
        // The play is already counted when the popup opens, but its pay is not claimed yet. This
        // copy is the base for the two checks after the claim.
        const DBGameData unclaimed = Saved();
        EXPECT_EQ(unclaimed.data.game_complete_count, 1);
        // Read before the claim, since the popup that shows the number closes with it.
        const int followers = std::stoi(player.Read("Followers/Value"));
        EXPECT_EQ(player.Read("ClaimButton"), "300");
        ClaimLiveReward(player, "live/loop");
        EXPECT_EQ(Saved().follower, unclaimed.follower + followers);
        // A lower bound, so other gold that arrives along with the 300 does not fail it; followers
        // must match exactly.
        EXPECT_GE(Saved().gold, unclaimed.gold + 300);
        DismissPrompts(player);
    });
    // A second start on the same save shows that the results were written and not just held in
    // memory. The 400 is the claim of 300 and at least 100 more earned during the session.
    Play([&](Player& player) {
        ReachHome(player);
        const DBGameData& save = DBHelper::GameData();
        EXPECT_GE(save.gold, goldBefore + 400);
        EXPECT_EQ(save.level, 2);
        EXPECT_GT(save.follower, 0);
        EXPECT_EQ(save.data.last_mode_play, "Basic");
        EXPECT_EQ(save.data.play_ice_cream_mode_count.Get("Basic"), 1);
        SkipToLive(player, IceCreamType::Basic, PlainCup());
        EXPECT_TRUE(player.CanTap("Place2")) << "the tutorial is shown once";
    });
}

TEST(Live, SheCriesOverMissedBitesAndGetsHungry) {
    SaveAfterPlays(0);
    Play([](Player& player) {
        IceCreamMukbang& live = QuietLive(player, IceCreamType::Basic, PlainCup());
        const Vec2 mouth = live.m_Mouth->GetNode().Position();
        // The press is held through all three misses, so the spoon stays full and the same bite is
        // offered and taken away again.
        player.Press("Place2");
        for (const char* face : {"cry", "cry", "angry"}) {
            // At 150 to the left of the mouth she gets ready to eat; at 260 she loses the bite.
            // The first two losses make her cry and the third makes her angry.
            player.MoveTo(mouth + Vec2(-150, -120));
            EXPECT_EQ(Face(live), "before_eat");
            player.MoveTo(mouth + Vec2(-260, -120));
            EXPECT_EQ(Face(live), face);
        }
        player.Release();
        SettleAndShoot(player, "live/mood", "angry");
        // A bite that never reached the mouth must not move the bar.
        EXPECT_EQ(live.m_MukbangProgress->m_ProgressFill->fillAmount, 0);

        FeedBite(player, 2);
        ExpectFace(player, live, "love");
        FeedBite(player, 2);
        ExpectFace(player, live, "freezy");
        // Nothing is fed between these two faces, so hunger has to come with time alone.
        ExpectFace(player, live, "hungry");
        player.Shot("live/mood_hungry");

        // One press: a bite, the empty spoon over another cup, and a second bite.
        player.Press("Place2");
        // The first bite empties the spoon, passing over the third cup fills it again, and the
        // second bite follows without a release. With the two bites fed above that makes 4 of 12
        // steps.
        player.MoveTo(mouth);
        ExpectFace(player, live, "happy");
        player.MoveTo("Place3");
        player.MoveTo(mouth);
        ExpectFace(player, live, "eating");
        EXPECT_FLOAT_EQ(live.m_MukbangProgress->m_ProgressFill->fillAmount, 4 / 12.0f);
    });
}

TEST(Live, WithoutAPremiumFoodItIsAnOrdinaryLive) {
    SaveAfterPlays(1);
    Play([](Player& player) {
        // No food on the list, then one that has nothing to be eaten by.
        Resources::SetFolder(AssetsWithPremiumFoods(R"({"listItems": []})"));
        ReachHome(player);
        TakeRequest(player);
        player.WaitGone("PopupScreenTransition/Van");
        SetRemoteValue("max_comment_donate_time", "-1");
        // The empty string stands for the list without foods that was set before the start. The
        // second pass writes a table with one food and sets the folder again, within the same
        // session.
        for (const char* products : {"", "gift_box_pink"}) {
            SCOPED_TRACE(products);
            if (*products)
                Resources::SetFolder(AssetsWithPremiumFoods(fmt::format(R"({{"listItems": ["{}"]}})", products)));
            // The making is skipped, so the request is marked as met by hand, ahead of the check
            // that it is paid.
            GameDataManager::getInstance().m_RecommendedIceCreamData.isFulfilled = true;
            const std::int64_t gold = Saved().gold;
            SkipToLive(player, IceCreamType::Basic, PlainCup());
            // Looked up anew in each pass, because every skip starts another live.
            auto& live = player.Find<IceCreamMukbang>();
            EXPECT_FALSE(live.m_PremiumFood);
            EXPECT_TRUE(player.Sees("Place3"));
            EXPECT_EQ(live.m_MukbangProgress->maxStep, 12);

            player.WaitFor("CupLive/Request", 4s);
            player.WaitFor("DonationButton", 5s);
            EXPECT_EQ(Saved().gold, gold + 500) << "the request is paid";
            // Compares the number that the label is counting towards, so the check need not wait
            // for the counting to finish.
            EXPECT_GT(live.m_TxtViewerCount->TargetValue(), 10000) << "viewers come";
            // Feeds from the third place, which a live with a premium food does not show.
            FeedBite(player, 3);
        }
    });
}

TEST(Live, TheCameraFlashesAndKeepsItsPhoto) {
    SaveAfterPlays(0);
    Play([](Player& player) {
        IceCreamMukbang& live = QuietLive(player, IceCreamType::Basic, PlainCup());
        player.Wait(3s);
        // Whatever picture the live holds by now, perhaps none. The photo taken below must exist
        // and differ from it.
        const Picture first = live.starterScreenShot;
        EXPECT_FALSE(player.Sees("CupLive/Flash"));
        player.Tap("CameraButton");
        player.WaitUntil([&] { return live.m_FlashScreen->alpha == 1; }, "the flash", 0.5s);
        player.WaitGone("CupLive/Flash", 0.5s);
        EXPECT_TRUE(live.starterScreenShot && live.starterScreenShot != first);
        EXPECT_TRUE(player.CanTap("CameraButton"));
    });
}

// Her hair and face as they are drawn in place, on both sides: the boxes of the pictures that make them, on the screen.
Rect HairOf(const MukbangCharacter& streamer) {
    const Rig& rig = *streamer.m_Character;
    // Starts inside out, with its minimum above its maximum, so the first picture's box replaces
    // all four edges.
    Rect hair{Vec2(1e9f), Vec2(-1e9f)};
    for (const char* slot : {"back", "front", "lock_r"}) {
        const Rect box = Picture::Load(rig.SlotPicture(slot)).Bounds();
        // Takes the wider half and mirrors it: a box from -120 to 80 counts as -120 to 120. The
        // result covers her whichever way she faces.
        const float side = std::max(std::abs(box.min.x), std::abs(box.max.x));
        hair = {{std::min(hair.min.x, -side), std::min(hair.min.y, box.min.y)},
                {std::max(hair.max.x, side), std::max(hair.max.y, box.max.y)}};
    }
    // The boxes are in the rig's own units until here; the donation's rectangle is on the screen,
    // so the two can be compared only after this step.
    return rig.GetNode().WorldTransform().Apply(hair);
}

TEST(Live, TheDonationStandsClearOfHerHairAtEveryShape) {
    // The window's size is fixed when the game starts, so each shape gets a launch and a fresh
    // save.
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        SaveAfterPlays(0);
        Play(
            [](Player& player) {
                IceCreamMukbang& live = QuietLive(player, IceCreamType::Basic, PlainCup());
                // Turning off the chat donations leaves this bubble alone. The half second after
                // it lets the bubble settle before its place is measured.
                player.WaitFor("DonationButton", 8s);
                player.Wait(0.5s);
                const Rect donation = live.m_ViewerDonate->GetNode().WorldRect();
                EXPECT_FALSE(donation.Overlaps(HairOf(*live.m_Character)));
                EXPECT_TRUE(player.CanTap("DonationButton"));
            },
            {.width = shape.width, .height = shape.height});
    }
}

TEST(Live, ThePremiumFoodHoldsBackTheEnd) {
    SaveAfterPlays(1);
    Play([](Player& player) {
        IceCreamMukbang& live = QuietLive(player, IceCreamType::Basic, PlainCup());
        // Following the pointer relies on the save: after exactly one play a premium food is
        // certain.
        SupermarketMukbangItem& food = *live.m_PremiumFood;
        EXPECT_FALSE(player.Sees("Place3"));
        player.Wait(3s);
        player.Shot("live/premium_locked");
        // All the ice cream is eaten while the food is still locked, so from here on only the food
        // can be holding back the end.
        EatIceCreams(player);

        player.Tap(food);
        player.Wait(2s);
        CloseVideoEarly(player);
        player.Wait(1s);
        // A video closed early earns nothing, and the food can be tapped again for another try.
        EXPECT_TRUE(food.Is_Ads_Locked());
        player.Tap(food);
        WatchVideo(player);
        player.Wait(5s);
        EXPECT_FALSE(live.isDoneLive);

        const std::int64_t gold = Saved().gold;
        // Some foods must be peeled by a tap before they can be bitten. The gold is read before
        // that, so the whole meal is covered by the reward check.
        if (food.m_NeedPeeling) player.Tap(food);
        while (!food.is_eaten) {
            // The pause lets her finish the last bite, since the mouth takes no other meanwhile. A
            // bite shows by the mouth no longer accepting food, and only then is the food let go.
            player.Wait(2.8s);
            player.Press(food);
            player.MoveTo(live.m_Mouth->GetNode().Position());
            if (food.current_state == 2) player.Shot("live/premium_bite");
            player.WaitUntil([&] { return !live.m_Mouth->m_CanEat; }, "a bite", 1s);
            player.Release();
        }
        EXPECT_EQ(Saved().gold, gold + food.item_data->gold_reward);
        EXPECT_FLOAT_EQ(live.m_MukbangProgress->m_ProgressFill->fillAmount, 1);
        player.WaitFor("PopupEndLiveIceCream");
    });
}

TEST(Live, AVideoClosedEarlyLetsTheEndGoOn) {
    SaveAfterPlays(1);
    Play([](Player& player) {
        IceCreamMukbang& live = QuietLive(player, IceCreamType::Basic, PlainCup());
        EatIceCreams(player);
        // Long enough that the video is still running after the 5 s wait below, so that it is the
        // player who ends it.
        platform::Settings().adSeconds = 10;
        player.Tap(*live.m_PremiumFood);
        // A second tap that lands before the video has covered the screen.
        live.m_PremiumFood->onClickToWatchAds();
        WaitForVideo(player);
        player.Wait(5s);
        EXPECT_FALSE(live.isDoneLive) << "the end waits for the video";
        CloseVideoEarly(player);
        // Closing the video must set the end going again within 3.5 s, although the food was never
        // unlocked.
        player.WaitFor("PopupEndLiveIceCream", 3.5s);
        EXPECT_TRUE(live.m_PremiumFood->Is_Ads_Locked());
    });
}

TEST(Live, AConeIsBittenWhileItStaysAndTheMultiplierPaysOnce) {
    SaveBeforeFirst(IceCreamType::Cone);
    Play(
        [](Player& player) {
            IceCreamMukbang& live = MakeAndGoLive(player, IceCreamType::Cone, "live/cone");
            // Held at the mouth, it is bitten every 2.2 s to the end, and the cream gives way to the crisp cone.
            const TableIceCream& cone = *live.m_ListIceCreamLive.at(1);
            const AudioSource& voice = *live.m_Character->m_CharacterSound;
            std::vector<std::string> sounds, expected;
            player.Press(cone);
            player.MoveTo(live.m_Mouth->GetNode().Position());
            // Each round waits for the cone's next state, at most 2.4 s for a bite due every 2.2
            // s, and notes the sound at once, before another bite replaces the clip.
            for (int state = 1; !cone.Is_Eaten(); state = cone.m_IceCream->current_state) {
                player.WaitUntil([&] { return cone.m_IceCream->current_state > state; }, "a bite", 2.4s);
                sounds.push_back(voice.clip.Name());
                // Going from state 1 to 2 and from 2 to 3 is cream; from 4 on it is the crisp
                // cone.
                expected.emplace_back(state + 1 <= 3 ? "sfx_eat_cream" : "sfx_crispy_food");
            }
            player.Release();
            EXPECT_GE(sounds.size(), 3);
            EXPECT_EQ(sounds, expected);
            EXPECT_EQ(platform::Local().journal.Events("live_stream_eating").size(), sounds.size());
            EatIceCreams(player, "live/cone");

            auto& bar = player.Find<MissionEndGoldMultiplier>();
            SettleAndShoot(player, "live/cone", "end");
            // Read before the refused video, so the final sum also shows that refusing paid
            // nothing.
            const std::int64_t gold = Saved().gold;
            RefuseMultiplierVideo(player);

            player.Tap("ClaimAdButton");
            // Read after the tap, because the expected pay must use the multiplier that the tap
            // landed on. At 3, for example, the popup owes 900.
            const std::int64_t multiplier = bar.CurrentMultiplier();
            // Taps that land before a slow video has covered the screen.
            player.Find<EndLivePopup>().OnClickDoneMultiplier();
            // Neither the repeated tap nor this plain claim may add to the pay, which the exact
            // comparison below would show.
            player.Find<EndLivePopup>().OnClickDone();
            WatchVideo(player);
            player.WaitGone("PopupEndLiveIceCream");
            EXPECT_EQ(Saved().gold, gold + 300 * multiplier);
            EXPECT_EQ(Saved().data.play_ice_cream_mode_count.Get("Cone"), 1);
        },
        {.width = 640, .height = 1422});
}

TEST(Live, ARollLiveOffersTwoDonations) {
    SaveBeforeFirst(IceCreamType::Roll);
    EditSave([](DBGameData&) { GamePlayerPrefs::SaveLocalize("pt"); });
    Play(
        [](Player& player) {
            IceCreamMukbang& live = MakeAndGoLive(player, IceCreamType::Roll, "live/roll");
            // The timer runs out during the video.
            player.WaitFor("DonationButton");
            // Waits until the bubble has little time left, so that it runs out while the video
            // plays.
            player.Wait(8.5s);
            const std::int64_t gold = Saved().gold;
            player.Tap("DonationButton");
            // A tap that lands before a slow video has covered the screen.
            live.m_ViewerDonate->OnClickReceive();
            WatchVideo(player);
            // Exactly one donation, though both the tap and the direct call asked for it.
            EXPECT_EQ(Saved().gold, gold + 1000);
            player.WaitFor("DonationButton");
            // The second donation is left to lapse while a bite is fed. It pays nothing, and no
            // third one comes in the 22 s that follow.
            FeedBite(player, 2, "live/roll");
            player.WaitGone("DonationButton");
            player.Wait(22s);
            EXPECT_FALSE(player.Sees("DonationButton"));
            EXPECT_EQ(Saved().gold, gold + 1000);

            EatIceCreams(player);
            // Kept as a point, because the second tap must land there even if the first has
            // already made the button go away.
            const Vec2 claim = player.PositionOf("PopupEndLiveIceCream/ClaimButton");
            SettleAndShoot(player, "live/roll", "end");
            player.Back();
            player.Wait(1s);
            EXPECT_TRUE(player.CanTap(claim)) << "only a claim closes it";
            const std::int64_t unclaimed = Saved().gold;
            player.Tap(claim);
            // Both taps hit the same spot, and the claim still pays 300 once.
            player.Tap(claim);
            player.WaitGone("PopupEndLiveIceCream");
            EXPECT_EQ(Saved().gold, unclaimed + 300);
            EXPECT_EQ(Saved().data.last_mode_play, "Roll");
        },
        {.width = 852, .height = 1136});
}

TEST(Live, AVideoThatOutlastsItsDonationPaysItAndLeavesTheNextBubbleAlone) {
    SaveBeforeFirst(IceCreamType::Roll);
    // The platform's settings outlive the session, so the old length is kept and put back after
    // Play.
    const double usual = std::exchange(platform::Settings().adSeconds, 8);
    Play([](Player& player) {
        // Set before the live exists, and short enough for the next bubble to arrive during the
        // video: at most 2 s to time out and 4 s to return, against 8 s of video.
        SetRemoteValue("donate_repeat_time_ice_cream", "3");
        IceCreamMukbang& live = MakeAndGoLive(player, IceCreamType::Roll, "");
        player.WaitFor("DonationButton");
        player.Wait(8.5s);
        const std::int64_t gold = Saved().gold;
        // Remembered before the tap, because the next bubble may bring another amount in the same
        // field.
        const int offered = live.m_ViewerDonate->m_GoldDonate;
        player.Tap("DonationButton");
        WaitForVideo(player);
        // The bubble times out, and the next one is up before the video ends.
        player.WaitUntil([&] { return !live.m_ViewerDonate->IS_ACTIVE; }, "the bubble to time out", 2s);
        player.WaitUntil([&] { return live.m_ViewerDonate->IS_ACTIVE; }, "the next bubble", 4s);
        player.WaitGone("AdPanel", 8s);
        // The pay is what was offered when the video began. The bubble now on the screen keeps its
        // own offer and must still be there half a second later.
        EXPECT_EQ(Saved().gold, gold + offered);
        player.Wait(0.5s);
        EXPECT_TRUE(player.Sees("DonationButton"));
    });
    platform::Settings().adSeconds = usual;
}

TEST(Live, AFaultyRecipeDoesNotStallIt) {
    SaveAfterPlays(0);
    Play([](Player& player) {
        IceCreamCreationModel recipe = PlainRoll();
        // A roll without any cream: the live must still start and let her take a bite.
        recipe.creamIndexs.clear();
        QuietLive(player, IceCreamType::Roll, recipe);
        FeedBite(player, 1);

        // Leaves the first live unfinished for one whose recipe is empty. Nothing is fed there, so
        // its reward has to come up without a bite.
        SkipToLive(player, IceCreamType::Basic, {});
        ClaimLiveReward(player);
    });
}

}  // namespace
}  // namespace scoop
