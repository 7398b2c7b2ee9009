/*
 * Checks the shop's rules by calling them directly: what a pack costs, when chests and timed
 * offers open, and who is shown an offer. Several tests run a table of cases against one prepared
 * state and print the case that fails, so a change to that state shifts the meaning of all its
 * rows. The rules read the save, UserData, stored configs or remote values, which therefore have
 * to be set before the call.
 */
#include "data/user_data.hpp"
#include "shop/limited/limited_offer_utils.hpp"
#include "shop/rules/monetization_manager.hpp"
#include "shop/rules/shop_utils.hpp"
#include "shop_test.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {
namespace {

using ShopRulesTest = ShopTest;

TEST_F(ShopRulesTest, APacksPriceFollowsItsClaimsOfTheDay) {
    // A daily_free pack is free until its first claim; after it the pack costs ruby, and offers an
    // ad at one watch but not at two. An "ad" pack offers its ad only before the first watch.
    const struct {
        const char* alt;
        int claimed, watched;
        const char* unit;
        bool byAd;
    } cases[] = {{"daily_free", 0, 0, "free", false}, {"daily_free", 1, 1, "ruby", true},
                 {"daily_free", 1, 2, "ruby", false}, {"ad", 0, 0, "ruby", true},
                 {"ad", 0, 1, "ruby", false},         {"free", 0, 0, "free", false},
                 {"free", 1, 0, "ruby", false}};
    for (const auto& c : cases) {
        DBHelper::SetShopItemFree("pack", c.claimed);
        DBHelper::SetShopItemWatch("pack", c.watched);
        const auto status =
            ShopUtils::GetChestStatus(Row("pack", "Gold", {.price_unit = "ruby", .alt_price_unit = c.alt}));
        EXPECT_EQ(std::pair(status.price_unit, status.ads_available), std::pair(std::string(c.unit), c.byAd))
            << c.alt << c.claimed << c.watched;
    }
}

TEST_F(ShopRulesTest, AChestIsReadyOnlyAfterItsShortenedWait) {
    DBHelper::SaveConfigs<DBGameConfig>({{.name = "chest_ads_cooldown", .value = R"({"chap_0": 0.25})"}});
    const DBShopItem chest = Row("chest", "Chest", {.alt_price_unit = "ruby", .alt_price = 15, .sale_time = 120});
    // The config takes a quarter off the 120 minutes: 120 x (1 - 0.25) = 90. At exactly 90 the
    // chest still waits, and one second more makes it ready.
    EXPECT_EQ(ShopUtils::GetChestStatus(chest).sale_wait, 90);
    Skip(90min);
    EXPECT_FALSE(ShopUtils::GetChestStatus(chest).ads_available);
    Skip(1s);
    EXPECT_TRUE(ShopUtils::GetChestStatus(chest).ads_available);
    EXPECT_EQ(ShopUtils::GetChestStatus(chest).price, 15);
}

TEST_F(ShopRulesTest, AnUnreadableResetDateIsANewDay) {
    // The check changes what it reads: the first call stores the day's midnight and answers true,
    // so the second answers false.
    EXPECT_TRUE(ShopUtils::CheckShopDaily());
    EXPECT_FALSE(ShopUtils::CheckShopDaily());
    EXPECT_EQ(UserData::GetDataString("shop_daily_time"), "03/12/2025 00:00:00");
    UserData::SetDataString("shop_daily_time", "soon");
    EXPECT_TRUE(ShopUtils::CheckShopDaily());
}

TEST_F(ShopRulesTest, OfferConditions) {
    Save().level = 4;
    Save().data.usd_spent = 5;
    // A Spent offer shows once its first expression holds and until its second does. With 5 spent,
    // "usd>=5" opens and "usd>5.5" has not closed yet, while "usd=5" has. An unreadable expression
    // counts as not met, so "usd=>5" does not open and "no operator" does not close. An empty type
    // ignores both expressions, and the chapter and Suggest types reach the menu only.
    const struct {
        const char *type, *from, *until;
        bool onMenu, inShop;
    } cases[] = {{"", "usd>9", "", true, true},
                 {"Spent", "usd>=5", "usd>5.5", true, true},
                 {"Spent", "usd>5", "", false, false},
                 {"Spent", "usd=>5", "", false, false},
                 {"Spent", "", "usd=5", false, false},
                 {"Spent", "", "no operator", true, true},
                 {"Achievement", "x", "y", true, true},
                 {"BestChapter", "Chap1", "Chap1", true, false},
                 {"BestChapter", "Chap2", "", false, false},
                 {"LoseChapter", "Lvl9", "Lvl5", true, false},
                 {"LoseChapter", "", "Lvl4", false, false},
                 {"LoseChapter", "", "Chap1:2", false, false},
                 {"LoseChapter", "", "Chap1", true, false},
                 {"Suggest", "", "", true, false},
                 {"Other", "", "", false, false}};
    for (const auto& c : cases) {
        const DBShopItem offer{.name_code = "offer", .a_cond = c.from, .e_cond = c.until, .cond_type = c.type};
        EXPECT_EQ(std::pair(ShopUtils::CanShowMenuOfferItem(offer), ShopUtils::CanShowShopItem(offer)),
                  std::pair(c.onMenu, c.inShop))
            << c.type << " " << c.from << " " << c.until;
    }
}

TEST_F(ShopRulesTest, AWindowOpensAtItsStartAndRepeats) {
    // Each window lasts 7200 seconds, and -1 means closed. A repeat does not reach back before the
    // first start, so 23 hours early is not one hour into a window. 25 hours after the start is
    // one hour into the second window and leaves 3600. The end itself is already closed, and a
    // repeat of "0m" acts as none.
    const struct {
        double hoursAgo;
        const char* repeat;
        double secondsLeft;
    } cases[] = {{-1, "", -1},     {-23, "1d", -1}, {0, "", 7200}, {2, "", -1},
                 {25, "1d", 3600}, {27, "1d", -1},  {25, "0m", -1}};
    for (const auto& c : cases) {
        const DateTime now = DateTime::Now();
        const auto offer =
            Row("offer", "", {.start_time = now.AddHours(-c.hoursAgo), .repeat = c.repeat, .duration = "2h"});
        EXPECT_EQ(ShopOfferUtils::GetOfferTimeRemain(offer, now), c.secondsLeft) << c.hoursAgo;
        EXPECT_EQ(ShopOfferUtils::CheckTimeAvail(true, offer), c.secondsLeft > 0) << c.hoursAgo;
    }
}

TEST_F(ShopRulesTest, TriggerAndConditionExpressions) {
    using namespace LimitedOfferUtils;
    // A later record replaces the earlier one: the comparisons below hold for 499, not for 900 or
    // the sum.
    RecordTrigger(Save(), TriggerType::SpendGold, 900);
    RecordTrigger(Save(), TriggerType::SpendGold, 499);
    RecordTrigger(Save(), TriggerType::OpenChest, 0);
    RecordTrigger(Save(), "Word", "high");
    for (const char* expression : {"", "SpendGold", "SpendGold|>|498.5", "OpenChest|0", "Word|>|high",
                                   "OpenChest|a|b|c", "Win_OR_SpendGold|<=|499", "SpendGold_AND_OpenChest|0"})
        EXPECT_TRUE(CheckTriggers(expression, false)) << expression;
    // "499.0" does not match a recorded 499, so the form without an operator is not a numeric
    // comparison. A mix of _OR_ and _AND_ fails even though either grouping would hold here.
    for (const char* expression : {"SpendGold|>=|500", "OpenChest", "SpendGold|499.0", "SpendGold|!|1",
                                   "SpendGold_AND_", "Win_OR_SpendGold_AND_SpendGold", "GoldRemain"})
        EXPECT_FALSE(CheckTriggers(expression, false)) << expression;
    // With true the names are read from the player's present state, here 10000 gold and level 1.
    // The SpendGold recorded above then counts for nothing.
    EXPECT_TRUE(CheckTriggers("GoldRemain|10000_AND_LevelAccount|<|2", true));
    EXPECT_FALSE(CheckTriggers("EquipmentSlot|<|9_OR_SpendGold", true));
}

TEST_F(ShopRulesTest, LimitedOffersGoBySegment) {
    using enum MyUserSegment;
    const std::tuple<const char*, MyUserSegment, bool> cases[] = {
        {"Ad_NonSpender", Ad_SpamAds, true}, {"Ad_NonSpender", IAP_Minnow, false}, {"Unknow", IAP_Whale, true},
        {"IAP_Whale", Unknow, true},         {"IAP_Whale", IAP_Whale, true},       {"IAP_Whale", Tester, false}};
    for (const auto& [wanted, segment, shown] : cases)
        EXPECT_EQ(LimitedOfferUtils::CanShowLimitedOfferItem(Row("offer", "", {.user_segment = wanted}), segment),
                  shown)
            << wanted << " " << EnumName(segment);
}

TEST_F(ShopRulesTest, OnlyANegativeRemoteValueEndsRewardedPricesAndNotForEarlyBuyers) {
    const auto enabledWith = [](const char* remote) {
        SetRemoteValue("enable_ads_reward", remote);
        MonetizationManager::getInstance().LoadConfigs();
        return MonetizationManager::EnableAdsRewards();
    };
    EXPECT_TRUE(enabledWith("0"));
    // Setting remove_ads is not enough while buy_remove_ads_before is stored. Once that key is
    // cleared, the same "-1" leaves rewards enabled.
    UserData::SetDataInt("remove_ads", 1);
    EXPECT_FALSE(enabledWith("-1"));
    UserData::ClearKey("buy_remove_ads_before");
    EXPECT_TRUE(enabledWith("-1"));
}

}  // namespace
}  // namespace scoop
