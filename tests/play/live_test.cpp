#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "data/user_data.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/rig/rig.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "icecream/made/table_ice_cream.hpp"
#include "icecream/making/progress_steps.hpp"
#include "live/ending/end_live_popup.hpp"
#include "live/ending/mission_end_gold_multiplier.hpp"
#include "live/food/supermarket_mukbang_item.hpp"
#include "live/ice_cream/ice_cream_mukbang.hpp"
#include "live/session/viewer_donate.hpp"
#include "platform/local/local_services.hpp"
#include "platform/settings.hpp"
#include "play/steps/ad_steps.hpp"
#include "play/steps/cone_steps.hpp"
#include "play/steps/home_steps.hpp"
#include "play/steps/live_steps.hpp"
#include "play/steps/making_steps.hpp"
#include "play/steps/roll_steps.hpp"
#include "support/data/saves.hpp"
#include "support/sdk/remote_values.hpp"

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
    SaveAtLevel(6, [kind](DBGameData& save) {
        save.data.game_complete_count = 0;
        save.data.play_ice_cream_mode_count[kind == IceCreamType::Cone ? "Roll" : "Cone"] = 1;
        UserData::SetDataInt("show_tut_mukbang", 1);
    });
}

// With no donations in the chat, so that every coin can be accounted for.
IceCreamMukbang& QuietLive(Player& player, IceCreamType kind, const IceCreamCreationModel& recipe,
                           const std::string& shots = {}) {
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
    if (kind == IceCreamType::Cone)
        MakeCone(player, PlainCone());
    else
        MakeRoll(player, PlainRoll());
    WaitOutDoneScreen(player);
    auto& live = player.Find<IceCreamMukbang>();
    EXPECT_EQ(live.Kind(), kind);
    return live;
}

std::string Face(const IceCreamMukbang& live) { return live.m_Character->m_Character->CurrentName(1); }

void ExpectFace(Player& player, const IceCreamMukbang& live, const std::string& face) {
    player.WaitUntil([&] { return Face(live) == face; }, "the face " + face, 12s);
}

TEST(Live, TheMainLoopPaysAndIsRemembered) {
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
        EXPECT_FALSE(player.CanTap("Place2"));
        player.WaitFor("CupLive/Request");
        SettleAndShoot(player, "live/loop", "start");
        EatIceCreams(player, "live/loop");
        EXPECT_FLOAT_EQ(player.Find<MukbangProgressStep>().m_ProgressFill->fillAmount, 1);

        player.WaitFor("PopupEndLiveIceCream");
        const DBGameData unclaimed = Saved();
        EXPECT_EQ(unclaimed.data.game_complete_count, 1);
        const int followers = std::stoi(player.Read("Followers/Value"));
        EXPECT_EQ(player.Read("ClaimButton"), "300");
        ClaimLiveReward(player, "live/loop");
        EXPECT_EQ(Saved().follower, unclaimed.follower + followers);
        EXPECT_GE(Saved().gold, unclaimed.gold + 300);
        DismissPrompts(player);
    });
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
        player.Press("Place2");
        for (const char* face : {"cry", "cry", "angry"}) {
            player.MoveTo(mouth + Vec2(-150, -120));
            EXPECT_EQ(Face(live), "before_eat");
            player.MoveTo(mouth + Vec2(-260, -120));
            EXPECT_EQ(Face(live), face);
        }
        player.Release();
        SettleAndShoot(player, "live/mood", "angry");
        EXPECT_EQ(live.m_MukbangProgress->m_ProgressFill->fillAmount, 0);

        FeedBite(player, 2);
        ExpectFace(player, live, "love");
        FeedBite(player, 2);
        ExpectFace(player, live, "freezy");
        ExpectFace(player, live, "hungry");
        player.Shot("live/mood_hungry");

        // One press: a bite, the empty spoon over another cup, and a second bite.
        player.Press("Place2");
        player.MoveTo(mouth);
        ExpectFace(player, live, "happy");
        player.MoveTo("Place3");
        player.MoveTo(mouth);
        ExpectFace(player, live, "eating");
        EXPECT_FLOAT_EQ(live.m_MukbangProgress->m_ProgressFill->fillAmount, 4 / 12.0f);
    });
}

TEST(Live, TheCameraFlashesAndKeepsItsPhoto) {
    SaveAfterPlays(0);
    Play([](Player& player) {
        IceCreamMukbang& live = QuietLive(player, IceCreamType::Basic, PlainCup());
        player.Wait(3s);
        const Picture first = live.starterScreenShot;
        EXPECT_FALSE(player.Sees("CupLive/Flash"));
        player.Tap("CameraButton");
        player.WaitUntil([&] { return live.m_FlashScreen->alpha == 1; }, "the flash", 0.5s);
        player.WaitGone("CupLive/Flash", 0.5s);
        EXPECT_TRUE(live.starterScreenShot && live.starterScreenShot != first);
        EXPECT_TRUE(player.CanTap("CameraButton"));
    });
}

TEST(Live, ThePremiumFoodHoldsBackTheEnd) {
    SaveAfterPlays(1);
    Play([](Player& player) {
        IceCreamMukbang& live = QuietLive(player, IceCreamType::Basic, PlainCup());
        SupermarketMukbangItem& food = *live.m_PremiumFood;
        EXPECT_FALSE(player.Sees("Place3"));
        player.Wait(3s);
        player.Shot("live/premium_locked");
        EatIceCreams(player);

        player.Tap(food);
        player.Wait(2s);
        CloseVideoEarly(player);
        player.Wait(1s);
        EXPECT_TRUE(food.Is_Ads_Locked());
        player.Tap(food);
        WatchVideo(player);
        player.Wait(5s);
        EXPECT_FALSE(live.isDoneLive);

        const std::int64_t gold = Saved().gold;
        if (food.m_NeedPeeling) player.Tap(food);
        while (!food.is_eaten) {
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

TEST(Live, AConeIsBittenWhileItStaysAndTheMultiplierPaysOnce) {
    SaveBeforeFirst(IceCreamType::Cone);
    Play(
        [](Player& player) {
            IceCreamMukbang& live = MakeAndGoLive(player, IceCreamType::Cone, "live/cone");
            player.Press("Place2");
            player.MoveTo(live.m_Mouth->GetNode().Position());
            player.Wait(2.6s);
            EXPECT_EQ(platform::Local().journal.Events("live_stream_eating").size(), 2);
            player.Release();
            EatIceCreams(player, "live/cone");

            auto& bar = player.Find<MissionEndGoldMultiplier>();
            SettleAndShoot(player, "live/cone", "end");
            const std::int64_t gold = Saved().gold;
            player.Tap("ClaimAdButton");
            CloseVideoEarly(player);
            player.WaitUntil([&] { return bar.CurrentMultiplier() == 4; }, "the arrow to sweep again");
            player.Wait(1s);
            EXPECT_EQ(Saved().gold, gold);

            player.Tap("ClaimAdButton");
            const int multiplier = bar.CurrentMultiplier();
            // Taps that land before a slow video has covered the screen.
            player.Find<EndLivePopup>().OnClickDoneMultiplier();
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
            player.Wait(8.5s);
            const std::int64_t gold = Saved().gold;
            player.Tap("DonationButton");
            // A tap that lands before a slow video has covered the screen.
            live.m_ViewerDonate->OnClickReceive();
            WatchVideo(player);
            EXPECT_EQ(Saved().gold, gold + 1000);
            player.WaitFor("DonationButton");
            FeedBite(player, 2, "live/roll");
            player.WaitGone("DonationButton");
            player.Wait(22s);
            EXPECT_FALSE(player.Sees("DonationButton"));
            EXPECT_EQ(Saved().gold, gold + 1000);

            EatIceCreams(player);
            const Vec2 claim = player.PositionOf("PopupEndLiveIceCream/ClaimButton");
            SettleAndShoot(player, "live/roll", "end");
            const std::int64_t unclaimed = Saved().gold;
            player.Tap(claim);
            player.Tap(claim);
            player.WaitGone("PopupEndLiveIceCream");
            EXPECT_EQ(Saved().gold, unclaimed + 300);
            EXPECT_EQ(Saved().data.last_mode_play, "Roll");
        },
        {.width = 852, .height = 1136});
}

TEST(Live, AVideoThatOutlastsItsDonationPaysItAndLeavesTheNextBubbleAlone) {
    SaveBeforeFirst(IceCreamType::Roll);
    const double usual = std::exchange(platform::Settings().adSeconds, 8);
    Play([](Player& player) {
        SetRemoteValue("donate_repeat_time_ice_cream", "3");
        IceCreamMukbang& live = MakeAndGoLive(player, IceCreamType::Roll, "");
        player.WaitFor("DonationButton");
        player.Wait(8.5s);
        const std::int64_t gold = Saved().gold;
        const int offered = live.m_ViewerDonate->m_GoldDonate;
        player.Tap("DonationButton");
        WaitForVideo(player);
        // The bubble times out, and the next one is up before the video ends.
        player.WaitUntil([&] { return !live.m_ViewerDonate->IS_ACTIVE; }, "the bubble to time out", 2s);
        player.WaitUntil([&] { return live.m_ViewerDonate->IS_ACTIVE; }, "the next bubble", 4s);
        player.WaitGone("AdPanel", 8s);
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
        recipe.creamIndexs.clear();
        QuietLive(player, IceCreamType::Roll, recipe);
        FeedBite(player, 1);

        SkipToLive(player, IceCreamType::Basic, {});
        ClaimLiveReward(player);
    });
}

}  // namespace
}  // namespace scoop
