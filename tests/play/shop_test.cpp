/*
 * Plays the shop by touch: each test writes a save, starts the game with Play, buys things, and
 * checks both the labels on screen and the save that Saved() reads back. A purchase starts at a
 * row or an offer's button, may pass through ConfirmRuby or a video, and ends in
 * CollectRevealedReward, or in AcceptMessage where the shop answers in words. Several tests call
 * Play more than once, and a later run continues from the save that the earlier one left, so the
 * order of the runs is part of the test.
 */
#include "data/db_helper.hpp"
#include "foundation/text/localization.hpp"
#include "platform/local/local_services.hpp"
#include "play/steps/ad_steps.hpp"
#include "play/steps/home_steps.hpp"
#include "play/steps/reward_steps.hpp"
#include "play/steps/shop_steps.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/popup/popup_manager.hpp"

namespace scoop {
namespace {

// With these prices the store sells, and the RemoveAds button reads "$1.49"; a run without them
// answers the same tap with "Purchase fail!".
const TestOptions kTestStore{.settings =
                                 R"({"testStorePrices": {"remove_ads": "$1.49", "skip_rewarded_video_ads": "$4.99"}})"};

// The edit runs last, on the same save, so it can overwrite the rubies and the start count set
// just before it.
void SaveShopper(int rubies, const std::function<void(DBGameData&)>& edit = {}) {
    SaveAtLevel(2, [&](DBGameData& save) {
        save.ruby = rubies;
        save.data.game_start_count = 3;
        if (edit) edit(save);
    });
}

void ConfirmRuby(Player& player) { player.Tap("PopupConfirmRuby/RubyButton"); }

// Waits until the popup has gone as well, so that the next tap falls on the shop and not on the
// message over it.
void AcceptMessage(Player& player, const std::string& words) {
    player.WaitFor(Label(words));
    player.Tap("PopupMessage/MiddleButton");
    player.WaitGone("PopupMessage");
}

TEST(Shop, SellsForGoldAndRubyAndChargesOnce) {
    SaveShopper(0);
    Play([](Player& player) {
        OpenShop(player);
        player.Shot("shop/top");
        BuyShopRow(player, "gold_medium");
        player.Wait(0.5s);
        player.Shot("shop/confirm");
        ConfirmRuby(player);
        AcceptMessage(player, "don't have enough");
        player.Shot("shop/middle");
        EXPECT_EQ(Saved().gold, 10000);

        // The position is looked up once, so that both taps land on the same spot with no search
        // between them. The save began with 0 rubies, and the 50 read below must be the yield of
        // one purchase, not of two.
        const Vec2 button = player.PositionOf(ReachShopRow(player, "ruby_large"));
        player.Shot("shop/bottom");
        player.Tap(button);
        player.Tap(button);
        CollectRevealedReward(player);
        EXPECT_EQ(player.Read("Front/Gold"), "1000");
        EXPECT_EQ(player.Read("Front/Ruby"), "50");

        // Backing out of the confirmation must cost nothing, so the 50 rubies are still whole
        // before the row is tried again.
        BuyShopRow(player, "gold_medium");
        player.Back();
        player.WaitGone("PopupConfirmRuby");
        EXPECT_EQ(Saved().ruby, 50);
        BuyShopRow(player, "gold_medium");
        ConfirmRuby(player);
        CollectRevealedReward(player);
        player.Back();
        player.WaitGone("PopupShop");
    });
    EXPECT_EQ(Saved().gold, 6000);
    // One gold_medium costs 45 rubies: 50 - 45 = 5. The refused attempt and the cancelled one have
    // taken nothing.
    EXPECT_EQ(Saved().ruby, 5);
}

TEST(Shop, DailyLimitsHoldUntilTomorrow) {
    SaveShopper(20);
    Play([](Player& player) {
        OpenShop(player);
        BuyShopRow(player, "daily_gift");
        CollectRevealedReward(player);
        // Taken after the daily gift, so that the sum at the end counts only the daily deals and
        // the small gold packs.
        const auto gold = Saved().gold;
        BuyShopRow(player, "daily_gift");
        player.WaitFor(Label("already been bought"));

        // The deal's price and gold are read from the row and the save instead of being written
        // here. The label must begin with a number, or std::stoi throws.
        const int price = std::stoi(player.Read(ReachShopRow(player, "daily_deal")));
        const std::int64_t deal = Saved().data.shop_daily_item.Get("daily_deal").reward_data.gold;
        BuyShopRow(player, "daily_deal");
        CollectRevealedReward(player);
        EXPECT_EQ(Saved().ruby, 20 - price);
        // The first deal was paid in rubies; the second is paid with a video, and after it the row
        // is sold out.
        BuyShopRow(player, "daily_deal");
        WatchVideo(player);
        CollectRevealedReward(player);
        player.WaitFor("daily_deal/Bought");
        player.Shot("shop/sold_out");

        // The first pack is free without a video. The next asks for one, and closing it early must
        // neither pay out nor use up a turn: the button still reads "Free (2)" when the loop
        // begins.
        BuyShopRow(player, "gold_small");
        CollectRevealedReward(player);
        BuyShopRow(player, "gold_small");
        CloseVideoEarly(player);
        for (const char* left : {"Free (2)", "Free (1)"}) {
            EXPECT_EQ(player.Read("gold_small/BuyButton"), left);
            player.Wait(3s);
            BuyShopRow(player, "gold_small");
            WatchVideo(player);
            CollectRevealedReward(player);
        }
        // Two deals, and three packs of 1000 each: the free one and the two whose videos were
        // watched to the end. The video closed early adds nothing.
        EXPECT_EQ(Saved().gold, gold + 2 * deal + 3000);
    });
    // The limits must survive a restart on the same day, so they are checked in a new run before
    // the clock moves. The shop is then closed, 24 hours are skipped, and it is opened afresh to
    // show the new day's rows.
    Play([](Player& player) {
        OpenShop(player);
        EXPECT_EQ(player.Read("gold_small/BuyButton"), "10");
        EXPECT_TRUE(player.Sees("daily_gift/SoldOut"));
        player.Tap("PopupShop/CloseButton");
        player.GetEngine().Skip(24h);
        OpenShop(player);
        EXPECT_EQ(player.Read("gold_small/BuyButton"), "Free");
        EXPECT_FALSE(player.Sees("daily_gift/SoldOut") || player.Sees("daily_deal/Bought"));
    });
}

TEST(Shop, AChestCostsRubyUntilItsWaitIsOver) {
    SaveShopper(15);
    Play([](Player& player) {
        OpenShop(player);
        BuyShopRow(player, "chest_silver");
        ConfirmRuby(player);
        CollectRevealedReward(player);
        EXPECT_GE(Saved().gold, 10800);
    });
    // The label read at the end gives the wait after an opening as 4 hours, so a clock set 5 hours
    // ahead is past it.
    TestOptions later;
    later.wall += 5h;
    Play(
        [](Player& player) {
            OpenShop(player);
            EXPECT_FALSE(player.Sees("chest_silver/Timer"));
            BuyShopRow(player, "chest_silver");
            WatchVideo(player);
            player.WaitFor("PopupChestOpen2/Chest");
            player.Wait(0.3s);
            player.Shot("shop/chest_opening");
            player.WaitFor("PopupChestOpen2/Rewards");
            player.Wait(0.6s);
            player.Shot("shop/chest_first_line");
            CollectRevealedReward(player);
            EXPECT_EQ(player.Read("chest_silver/Timer"), "Free in 4h0m");
        },
        later);
}

// The order of buying matters. The save starts with no rubies, and ruby_offer, which needs no ruby
// confirmation, brings those that starter_offer and party_pack then cost.
TEST(Shop, OffersAreSoldOnce) {
    SaveShopper(0);
    Play([](Player& player) {
        OpenShop(player);
        player.Tap("Offers/NextButton");
        player.Wait(0.6s);
        player.Tap("ruby_offer/BuyButton");
        CollectRevealedReward(player);
        // With one offer left there is nothing to page to, so the next button must go together
        // with the sold offer.
        EXPECT_FALSE(player.Sees("ruby_offer") || player.Sees("Offers/NextButton"));
        player.Tap("starter_offer/BuyButton");
        ConfirmRuby(player);
        CollectRevealedReward(player);
        EXPECT_FALSE(player.Sees("PopupShop/Offers"));
        player.Tap("PopupShop/CloseButton");
        DismissPrompts(player);
        player.Shot("shop/home");

        player.Tap("Offers/party_pack");
        player.Wait(1.5s);
        player.Shot("shop/home_offer");
        player.Tap("PopupOffer/BuyButton");
        ConfirmRuby(player);
        CollectRevealedReward(player);
        EXPECT_FALSE(player.Sees("PopupOffer") || player.Sees("party_pack"));
    });
    EXPECT_EQ(Saved().gold, 15000);
    EXPECT_EQ(Saved().ruby, 15);
}

TEST(Shop, AHomeOfferOpensByItselfOnce) {
    SaveShopper(0, [](DBGameData& save) {
        // An offer's entry here records that it has already popped up. Cleared, the map lets
        // party_pack open by itself, and the check after the run finds its entry written.
        save.data.offer_popup_time.clear();
        save.data.game_complete_count = 3;
    });
    Play([](Player& player) {
        player.WaitFor("StartButton");
        player.Wait(2.1s);
        // DismissPrompts gives the names of the popups that it closed, so this fails if the offer
        // did not open and also if it opened twice.
        EXPECT_THAT(DismissPrompts(player), testing::Contains("PopupOffer").Times(1));
    });
    EXPECT_TRUE(Saved().data.offer_popup_time.contains("party_pack"));
}

TEST(Shop, AdsAreRemovedOnlyByAStoreThatSells) {
    SaveShopper(0);
    Play([](Player& player) {
        OpenShop(player);
        player.Tap("RemoveAds/BuyButton");
        AcceptMessage(player, "Purchase fail!");
        EXPECT_FALSE(TravinAdUtils::CheckRemoveAds());
    });
    Play(
        [](Player& player) {
            OpenShop(player);
            EXPECT_EQ(player.Read("RemoveAds/BuyButton"), "$1.49");
            player.Tap("RemoveAds/BuyButton");
            AcceptMessage(player, "Ads have been removed");
        },
        kTestStore);
    // This run has no test store, so the missing RemoveAds row can come only from what the
    // purchase in the run before has stored. Skipping videos is a separate product and stays on
    // sale.
    Play([](Player& player) {
        OpenShop(player);
        EXPECT_FALSE(player.Sees("RemoveAds"));
        EXPECT_TRUE(player.Sees("SkipVideos"));
    });
}

// A request for a video must get exactly one answer, however the offer that comes before it is
// left.
TEST(Shop, EveryWayOutOfTheRemoveAdsOfferAnswersTheRequest) {
    SaveShopper(0);
    Play(
        [](Player& player) {
            ReachHome(player);
            std::vector<bool> answers;
            const auto askForVideo = [&] {
                player.Wait(3s);
                // Set again before each request, so that the offer comes up each time and not just
                // on the first.
                DBHelper::Progress().ad_rewarded_video_watched_to_show_remove_ad = 5;
                TravinAdUtils::ShowRewardedVideo("test", [&](bool rewarded) { answers.push_back(rewarded); });
                player.Wait(0.6s);
                EXPECT_TRUE(player.Sees("PopupOfferRemoveAds/SkipVideos") && !player.Sees("RemoveAds"));
            };
            const Action waysOut[] = {[&] { DeclineAdRemoval(player); }, [&] { player.Back(); },
                                      [&] { player.Tap("PopupOfferRemoveAds/CloseButton"); },
                                      [] { PopupManager::Instance().HideAllPopups(); }};
            // Leaving the offer without buying must still lead to the video that was asked for, so
            // each way out is followed by an advertisement from start to end.
            for (const Action& leave : waysOut) {
                askForVideo();
                leave();
                player.WaitFor("AdPanel");
                player.WaitGone("AdPanel");
            }
            askForVideo();
            player.Shot("shop/before_video");
            player.Tap("SkipVideos/BuyButton");
            AcceptMessage(player, "Ads have been removed");
            // Four ways out and one purchase make five answers, all true. Only four videos were
            // shown, because buying the skip grants the fifth reward without one.
            EXPECT_EQ(answers, std::vector(5, true));
            EXPECT_EQ(std::ranges::count(platform::Local().adPlayer.shown, platform::AdFormat::Rewarded), 4);
        },
        kTestStore);
}

TEST(Shop, FitsOtherScreensInPortuguese) {
    SaveShopper(120, [](DBGameData&) { Localization::SetLanguage("pt"); });
    // One run is taller and the other wider, each keeping the default for its other side. Nothing
    // is bought, so the second run still finds party_pack at home.
    for (const TestOptions& options : {TestOptions{.height = 1422}, TestOptions{.width = 852}})
        Play(
            [&](Player& player) {
                OpenShop(player);
                player.Shot(fmt::format("shop/pt_{}x{}", options.width, options.height));
                ReachShopRow(player, "gold_small");
                player.Shot(fmt::format("shop/pt_packs_{}x{}", options.width, options.height));
                player.Tap("PopupShop/CloseButton");
                DismissPrompts(player);
                player.Tap("Offers/party_pack");
                player.Wait(1.5s);
                player.Shot(fmt::format("shop/pt_home_offer_{}x{}", options.width, options.height));
            },
            options);
}

}  // namespace
}  // namespace scoop
