/*
 * Drives purchases, offer popups, offer buttons and ad prompts through a simulated player and
 * checks what each leaves behind. Rows come from ShopTest::Row, which grants 1000 gold to a save
 * that begins with 10000, so the expected balances follow from price and reward. Save() is the
 * live game data, which a test may alter first, while Saved() reads the database file and so also
 * proves that a purchase was written. Wait and Skip move time between steps, because what a popup
 * or manager answers depends on how long ago it last acted.
 */
#include "engine/render/image.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/dialogs/popup_message.hpp"
#include "shell/popup/popup_manager.hpp"
#include "shop/ads/popup_ad_break.hpp"
#include "shop/ads/popup_offer_remove_ads.hpp"
#include "shop/limited/limited_offer_mgr.hpp"
#include "shop/limited/popup_limited_offer.hpp"
#include "shop/offers/offer_mgr.hpp"
#include "shop/offers/offer_views.hpp"
#include "shop/offers/popup_offer.hpp"
#include "shop/offers/shop_offer.hpp"
#include "shop/rules/shop_helper.hpp"
#include "shop/rules/shop_utils.hpp"
#include "shop/shelves/shop_item.hpp"
#include "shop_test.hpp"
#include "support/got.hpp"

namespace scoop {
namespace {

using OffersTest = ShopTest;

TEST_F(OffersTest, APriceThatCannotBeChargedGrantsNothing) {
    auto& helper = canvas.Add<ShopHelper>();
    for (const char* unit : {"key_gold", "skip_ads_token", "shells", ""}) {
        std::optional<bool> result;
        helper.ClickBuy(Row("pack", "Gold", {.price_unit = unit}), false, {}, [&](bool bought) { result = bought; });
        // An optional that was never set is unequal to false, so a callback that is not called
        // fails here too.
        EXPECT_EQ(result, false) << unit;
        helper.ClickOpenChest(Row("chest", "Chest", {.price_unit = unit}), {}, false);
    }
    helper.ClickOpenChest(Row("chest", "Chest", {.price_unit = "ad"}), {}, false);
    helper.ClickBuyShopDaily(Row("deal", "Daily", {.price_unit = "usd", .max_buy = 1}));
    // The chest and daily calls pass no result callback, so the message and the untouched 10000
    // gold stand for their refusal.
    player.WaitFor("PopupMessage");
    EXPECT_EQ(Save().gold, 10000);
}

TEST_F(OffersTest, ABuyThatFailsAfterItsConfirmationOrItsVideoReportsFailure) {
    std::vector<bool> results;
    const auto record = [&](bool bought) { results.push_back(bought); };
    auto& helper = canvas.Add<ShopHelper>();
    // Both presses come before the confirmation is answered. The one tap on RubyButton must then
    // give a single false, so the second press adds no result of its own.
    for (int press = 0; press < 2; ++press)
        helper.ClickBuy(Row("pack", "Gold", {.price_unit = "ruby", .price = 1e6}), false, {}, record);
    player.Tap("RubyButton");
    EXPECT_EQ(results, std::vector{false});

    player.Tap("PopupMessage/MiddleButton");
    DBShopItem emptyChest = Row("chest", "Chest", {.price_unit = "ad"});
    emptyChest.box = "nowhere";
    ExpectError("\"nowhere\" holds nothing");
    TravinAdUtils::SetRemoveAds_RewardedVideo(true);
    helper.ClickBuy(emptyChest, false, {}, record);
    player.WaitFor("PopupMessage");
    EXPECT_EQ(results, (std::vector{false, false}));
}

TEST_F(OffersTest, ThePopupSellsItsOwnOfferOnceEvenInItsFirstSecond) {
    const DBShopItem offer = Row("party_pack", "HomeOffers", {.price_unit = "gold", .price = 400, .max_buy = 1});
    int closed = 0;
    auto& popup = PopupOffer::getInstance();
    popup.Show(offer, false, {}, [&] { ++closed; });
    // Neither a Hide straight after Show nor an update about another item may close the popup.
    popup.Hide();
    ShopHelper::UpdateItem("another");
    EXPECT_TRUE(popup.IsActive());

    // The first click buys and closes; the second, and the one a second later, must do nothing.
    // 10000 - 400 + 1000 = 10600, where a second sale would give 11200.
    popup.ClickBuy();
    popup.ClickBuy();
    EXPECT_FALSE(popup.IsActive());
    player.Tap("OkButton");
    Wait(1);
    popup.ClickBuy();
    EXPECT_EQ(Save().gold, 10600);
    EXPECT_EQ(closed, 1);
}

TEST_F(OffersTest, HomeOffersComeByPriorityAndKeepTheirGaps) {
    std::vector<DBShopItem> rows;
    for (const int priority : {5, 1, 3, 2, 4, 0})
        rows.push_back(
            Row(fmt::format("offer{}", priority), "HomeOffers", {.mmp = priority, .menu_icon = "../../../gold_bag"}));
    // By their places in the priority list above, rows.back() is offer0 and rows[1] is offer1.
    rows.back().cond_type = "Suggest";
    rows[1].data.ao = "15m";
    DBHelper::SaveConfigs(rows);
    Save().level = 4;
    OfferMgr& offers = BuildOfferButtons(canvas, Center().Size(600, 120));
    offers.UpdateOfferList();
    EXPECT_EQ(player.Read("Buttons"), "offer0 offer1 offer2 offer3");
    EXPECT_EQ(player.Find<OfferItem>().offerImg->picture.Name(), "gift");
    player.Tap("offer0");
    EXPECT_FALSE(player.Sees("PopupOffer"));

    std::vector<std::string> opened;
    // The pauses add up to 0, 4, 6, 12, 18 and 24 minutes. Four minutes after offer1 is too soon
    // for another offer, six is enough. At 12 offer1 is still inside its own 15m, so offer3 comes;
    // at 18 it is due again; at 24 nothing is, although offer2 was last shown 18 minutes before.
    for (const int minutes : {0, 4, 2, 6, 6, 6}) {
        Skip(std::chrono::minutes(minutes));
        opened.push_back(offers.TriggerOffer() ? player.Read("PopupOffer/Title") : "");
    }
    EXPECT_THAT(opened, testing::ElementsAre("offer1", "", "offer2", "offer3", "offer1", ""));
}

TEST_F(OffersTest, TheCarouselSkipsLaterPacksAndStaysInRange) {
    DBHelper::SaveConfigs<DBShopItem>({Row("Pack7", "Offers"), Row("PackGold", "Offers")});
    ShopOffer& carousel = BuildOfferCarousel(canvas, GameEnums::ShopCategory::Offers);
    carousel.UpdateUI();
    // With Pack7 left out a single entry remains, so the index must stay at 0 and not run on to 1.
    carousel.NextOffer();
    Wait(1);
    EXPECT_EQ(carousel.selectedOfferIndex, 0);
    EXPECT_TRUE(player.CanTap("PackGold/BuyButton"));
    EXPECT_FALSE(player.Sees("Pack7") || player.Sees("NextButton") || player.Sees("PreviousButton"));
}

TEST_F(OffersTest, ADailyCellShowsItsPlainPriceBesideTheSaleThatTheBuyTakesOff) {
    const DBShopItem deal = Got(DBHelper::GetShopItemByNameCode("daily_deal"));
    // The sale is a fraction, so 0.3 reads as -30%. The button keeps the full 20 while the buy
    // charges 20 x 0.7 = 14, which is why 14 rubies are just enough.
    Save().data.GetShopDailyItem("daily_deal")->sale = 0.3f;
    ShopUtils::AddShopItem(canvas, deal)->SetShopItem(deal);
    EXPECT_EQ(player.Read("Sale"), "-30%");
    EXPECT_EQ(player.Read("BuyButton"), "20");
    Save().ruby = 14;
    canvas.Add<ShopHelper>().ClickBuyShopDaily(deal);
    EXPECT_EQ(Saved().ruby, 0);
}

TEST_F(OffersTest, LimitedOffersAreListedByTimeLeftOnceThereAreAny) {
    auto& manager = LimitedOfferMgr::getInstance();
    EXPECT_FALSE(manager.TriggerOffer());
    PopupLimitedOffer::getInstance().Show();
    // The pointer is read directly, because getInstance() would make a new popup.
    EXPECT_FALSE(PopupLimitedOffer::instance);

    // The durations double as the name codes looked up below. "3h" is added last and must still be
    // listed first, having less time left than "2d".
    for (const char* duration : {"", "2d", "3h"})
        manager.m_ListLimitedOffers.push_back(Row(duration, "LimitedOffer",
                                                  {.price_unit = "gold",
                                                   .price = 500,
                                                   .multiple = 1.25f,
                                                   .start_time = DateTime::Now(),
                                                   .duration = duration}));
    auto& popup = PopupLimitedOffer::getInstance();
    popup.Show();
    popup.RemovePopup();
    Wait(1.1);
    player.Shot("shop/limited_list");
    EXPECT_EQ(popup.m_ListItems.front()->GetNameCode(), "3h");
    EXPECT_EQ(player.Read("LimitedOfferItem_2d/Bonus"), "125%");
    player.Tap("List/CloseButton");

    // Only the first of two calls in a row opens an offer. Buying it costs 500 and grants 1000,
    // hence 10500 in the file.
    EXPECT_TRUE(manager.TriggerOffer());
    EXPECT_FALSE(manager.TriggerOffer());
    Wait(1);
    player.Shot("shop/limited_single");
    player.Tap("Single/BuyButton");
    EXPECT_FALSE(player.Sees("PopupLimitedOffer"));
    EXPECT_EQ(Saved().gold, 10500);
}

TEST_F(OffersTest, TheRemoveAdsOfferWaitsForItsCountAndForAClearScreen) {
    const auto offered = [] {
        return PopupOfferRemoveAds::CheckShouldShowOffer(GameEnums::AdType::Interstitial, {}, {});
    };
    // A reference into the live save, so the reset to 0 can be read through it.
    int& count = Save().data.ad_inter_watched_to_show_remove_ad;
    count = 9;
    EXPECT_FALSE(offered());
    count = 10;
    PopupMessage::Show("In the way", "");
    // Ten is enough, but the open message holds the offer back. The refusal must not use up the
    // count, since the later check succeeds without setting it again.
    EXPECT_FALSE(offered());
    player.Tap("MiddleButton");
    Wait(1);
    EXPECT_TRUE(offered());
    EXPECT_EQ(count, 0);
    Wait(1);
    player.Shot("shop/before_interstitial");
    player.Tap("RemoveAds/BuyButton");
    player.Tap("MiddleButton");
    EXPECT_TRUE(player.Sees("PopupOfferRemoveAds")) << "a failed purchase leaves the choice open";
}

TEST_F(OffersTest, TheAdBreakAnswersAfterTwoSecondsAndThenLetsGo) {
    TravinAdUtils::SetRemoveAds(true);
    int answers = 0;
    PopupAdBreak::getInstance().Show("test", [&](bool) { ++answers; });
    Wait(1.9);
    player.Shot("shop/ad_break");
    EXPECT_EQ(answers, 0);
    Wait(1.7);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(player.Sees("PopupAdBreak/BG"));
    EXPECT_EQ(PopupManager::Instance().GetVisiblePopupCount(), 0);
}

}  // namespace
}  // namespace scoop
