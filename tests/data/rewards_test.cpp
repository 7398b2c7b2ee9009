/*
 * Checks how offers, purchases, gacha boxes and awards change the save, and then whether the
 * packaged shop data obeys the same rules. RewardsTest replaces the content with small tables and
 * boxes of known amounts, while PackagedShopTest reads what ships with the game. Changes land
 * first in the live save, returned by Save, and Saved reads the stored one, so comparing the two
 * shows which calls write. Purchases also queue update tasks and keep a record of each item
 * bought.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <cmath>
#include <set>

#include "content/game_resource_manager.hpp"
#include "data/error_code.hpp"
#include "data/records/db_update_task.hpp"
#include "data/rewards/award_utils.hpp"
#include "data/rewards/gacha_manager.hpp"
#include "data/rewards/offline_logic.hpp"
#include "data/store/db_service.hpp"
#include "foundation/text/string_utils.hpp"
#include "platform/local/local_services.hpp"
#include "services/analytics/travin_tracking.hpp"
#include "support/data/saves.hpp"
#include "support/engine_test.hpp"
#include "support/got.hpp"

namespace scoop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds a box line with a fixed amount, since min and max are equal. The static counter gives
// each line its own id, even across tests.
DBGachaBox Line(std::string box, std::string item, int amount, int chance = 0, int weight = 0) {
    static int id = 0;
    return {.id = ++id, .boxId = box, .item = item, .min = amount, .max = amount, .chance = chance, .weight = weight};
}

// A player with 10000 gold, in a small world of the test's own.
class RewardsTest : public EngineTest {
protected:
    RewardsTest() {
        EditSave();
        Write("DataConfig/PlayerLevelSO",
              R"({"m_LevelTable": [{"level": 1, "exp_need": 100}, {"level": 2, "exp_need": 200}]})");
        Write("DataConfig/PlayerFollowAchivementSO",
              R"({"data": [{"id": 1}, {"id": 2, "follower_need": 50}, {"id": 3, "follower_need": 90}]})");
        // The goal of "rich" is higher than that of "saver" but it stands earlier in the table,
        // which lets a test tell table order from the order of goals.
        Write("DataConfig/AwardDataConfigSO", R"({"m_MissionConfig": [
            {"namecode": "rich", "questType": "EarnCoin", "goal": 90000},
            {"namecode": "dressed", "questType": "GetSkin", "goal": 3},
            {"namecode": "saver", "questType": "EarnCoin", "goal": 80000}]})");
        Write("DataConfig/IceCreamPrioritySO", "{}");
        Write(
            "Skin/skins",
            R"([{"index": 4, "skinName": "Owned", "buy_price": 1}, {"index": 5, "skinName": "New", "is_limited": true}])");
        // Must run before the folder is switched: the file is found in the real resources and
        // copied to where the test's resources will be looked up.
        std::filesystem::copy(Got(Resources::FindFile("pictures.json")), TestFolder() / "resources");
        Resources::SetFolder(TestFolder() / "resources");
        GameResourceManager::getInstance().LoadSets();
        // The boxes give 1, 10, 100 and 1000 gold, so the amount received tells which box was
        // opened. The chance of "unlucky" is 1 in 10000, so it practically always gives nothing.
        DBHelper::SaveConfigs<DBGachaBox>({Line("usual", "Gold", 1), Line("first", "Gold", 10),
                                           Line("pity", "Gold", 100), Line("alt", "Gold", 1000),
                                           Line("unlucky", "Ruby", 1, 1)});
    }

    static void Write(const std::string& path, const std::string& json) {
        platform::WriteFileAtomically(TestFolder() / "resources/content/ScriptableObjects" / (path + ".json"), json);
    }
    static DBGameData& Save() { return DBHelper::GameData(); }
    // Applies an offer to the live save and returns the summary that would be shown to the player.
    static BaseRewardData Give(const OfferData& offer) { return OfflineLogic::GetReward(offer, Save(), "test"); }
    static std::vector<std::string> QueuedTasks() {
        std::vector<std::string> names;
        for (const auto& task : SavedRecords<DBUpdateTask>()) names.push_back(task.name_code);
        return names;
    }

    DBShopItem item{.id = 1, .name_code = "pack", .category = "Gold", .box = "usual"};
};

TEST_F(RewardsTest, ExperienceRaisesTheLevelUpToOnePastTheTable) {
    // The table needs 100 experience at level 1 and 200 at level 2. A gain of 250 leaves 150 at
    // level 2, and 5000 passes both rows: 5000 - 100 - 200 = 4700 at level 3. There is no row for
    // level 3, so experience just adds up there. Level 0 counts as 1, and 10.5 + 90 raises the
    // level with the spare half point dropped.
    const struct {
        int level;
        float exp;
        int gain;
        int newLevel;
        float newExp;
    } cases[] = {{1, 0, 250, 2, 150}, {1, 10.5f, 50, 1, 60.5f}, {1, 10.5f, 90, 2, 0},
                 {0, 0, 100, 2, 0},   {1, 0, 5000, 3, 4700},    {3, 7, 5000, 3, 5007}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("level {} + {}", each.level, each.gain));
        Save().level = each.level;
        Save().exp = each.exp;
        const BaseRewardData result = Give({.exp = each.gain});
        EXPECT_EQ(Save().level, each.newLevel);
        EXPECT_EQ(Save().exp, each.newExp);
        EXPECT_EQ(result.old_level, std::max(each.level, 1));
        EXPECT_EQ(result.is_next_level, each.newLevel > each.level);
        // A level-up carries a reward even if it is empty; without a level-up there is none. The
        // two must stay distinguishable.
        EXPECT_EQ(result.level_up_rewards, result.is_next_level ? std::optional(OfferData()) : std::nullopt);
    }
    // The last level-up among the cases ended at level 3; the final case stayed there and changes
    // nothing.
    EXPECT_EQ(Save().data.limited_offer_data.trigger_limited_offer.Get("LevelUpAccount"), "3");
    EXPECT_EQ(Save().gold, 10000);
}

TEST_F(RewardsTest, ABundleIsCreditedButNeitherSavedNorSent) {
    const auto result =
        Give({.gold = 5, .ruby = 6, .follower = 95, .stamina = 2, .remove_ads = 1, .skip_ads_token = 3});
    EXPECT_EQ(Save().gold, 10005);
    EXPECT_EQ(Save().ruby, 6);
    EXPECT_EQ(Got(Save().stamina).value, 2);
    // With 95 followers both goals, 50 and 90, are passed at once, so the level goes straight to
    // 3. One more follower afterwards reaches nothing new.
    EXPECT_EQ(Save().data.achievement_level, 3);
    EXPECT_EQ(Save().data.skip_ads_token, 0);
    EXPECT_EQ(DBHelper::GetUserProperty("remove_ads"), "1");
    EXPECT_TRUE(result.is_next_achievement);
    EXPECT_FALSE(Give({.follower = 1}).is_next_achievement);
    EXPECT_EQ(Saved().gold, 10000);
    EXPECT_THAT(QueuedTasks(), IsEmpty());
}

TEST_F(RewardsTest, DuplicateDecorationsBecomeGoldAndUnknownOnesNothing) {
    DBHelper::UnlockSkin(Save(), "Owned");
    ExpectError("No Skin has the name code \"Typo\"");
    // "Owned" is already there, so it is a duplicate. Of three "New" the first is unlocked and two
    // are duplicates. Three duplicates at 10000 gold each turn 10000 into 40000, and the unknown
    // name adds nothing.
    const auto result = Give({.skins = {{"Owned", 1}, {"Typo", 2}, {"New", 3}}});
    EXPECT_THAT(result.new_deco, ElementsAre(DecoRewardShowItem{DecoItemType::Skin, 5, true}));
    EXPECT_THAT(Save().data.item_unlocked["Skin"], ElementsAre(4, 5));
    EXPECT_EQ(Save().gold, 40000);
    // The gold paid for duplicates goes into the save but is not listed as gold in the result.
    EXPECT_EQ(result.gold, 0);

    // A million duplicates are worth 10 billion gold, more than 32 bits can hold, so the sum must
    // be computed in a wider type.
    EXPECT_THAT(Give({.skins = {{"New", 1'000'000}}}).new_deco, IsEmpty());
    EXPECT_EQ(Save().gold, 10'000'040'000);
}

TEST_F(RewardsTest, CurrencyChangesReachAnalytics) {
    CustomData data = {{"item_id", "x"}};
    // The caller's data is filled in place: its own item_id stays, and the details of the change
    // are added beside it.
    DBHelper::DecreaseRuby(Save(), 50, "shop_Gold", &data);
    // A change of 0 is still reported, which is why the second asset change and the first earning
    // exist to be read below.
    DBHelper::IncreaseGold(Save(), 0, "end_live");
    EXPECT_EQ(data, (CustomData{{"item_id", "x"},
                                {"asset_type", "ruby"},
                                {"location", "shop_Gold"},
                                {"change_type", "decrease"},
                                {"change_value", "50"},
                                {"change_after", "-50"},
                                {"change_before", "0"},
                                {"user_level", "1"}}));
    EXPECT_EQ(Save().data.ruby_spent, 50);

    TravinTracking::Flush();
    const auto& journal = platform::Local().journal;
    EXPECT_EQ(journal.Events("asset_change").at(1).Text("gold"), "10000");
    EXPECT_EQ(journal.Events("spend_virtual_currency").at(0).Text("value"), "50");
    EXPECT_EQ(journal.Events("earn_virtual_currency").at(0).Text("source"), "end_live");
}

TEST_F(RewardsTest, AwardsAreGrantedOnceInTableOrder) {
    // Twice 2 billion exceeds the range of int, so the counter stops at the largest int and does
    // not wrap round.
    for (int i = 0; i < 2; ++i) DBHelper::IncreaseGold(Save(), 2'000'000'000, "test");
    EXPECT_EQ(Save().data.award_variable["EarnCoin"], std::numeric_limits<int>::max());

    Save().data.item_unlocked = {{"Skin", {1, 2, 3}}, {"Pet", {1}}, {"BasicCup", {1}}};
    // A deliberately wrong count. The check counts the unlocked items anew and arrives at 3 skins;
    // with the one pet that makes 4 decorations, and the cup is left out.
    Save().data.award_variable["GetSkin"] = 5;
    AwardUtils::CheckExistingAward();
    EXPECT_EQ(Saved().data.award_variable["GetSkin"], 3);
    EXPECT_EQ(Saved().data.award_variable["GetDeco"], 4);
    // Each call hands out one award. "rich" and "saver" became due with the gold, in table order,
    // and "dressed" only with the later recount, so it comes last despite its place in the table.
    for (const char* award : {"rich", "saver", "dressed"}) EXPECT_EQ(AwardUtils::CheckPendingUnlockAward(), award);
    EXPECT_FALSE(AwardUtils::CheckPendingUnlockAward());
}

TEST_F(RewardsTest, ARefusedPurchaseChangesNothing) {
    Save().ruby = 30;
    const Json before = ToJson(Save());
    // The full price of 30.5 is compared with the 30 rubies held, so the purchase is refused, yet
    // the missing half is reported as 0 because the need is a whole number.
    const auto noRuby = OfflineLogic::BuyShopItem(item, {.price = 30.5f, .price_unit = "ruby"}, false);
    EXPECT_EQ(std::tuple(noRuby.success, noRuby.error_code, noRuby.ruby_need), std::tuple(0, 501, 0));
    const auto noGold = OfflineLogic::BuyShopItem(item, {.price = 10250, .price_unit = "gold"}, false);
    EXPECT_EQ(std::tuple(noGold.success, noGold.error_code, noGold.gold_need), std::tuple(0, 507, 250));
    // The box is found to be empty before anything is paid, so the gold has to be untouched here
    // too.
    item.box = "nowhere";
    ExpectError("\"nowhere\" holds nothing");
    EXPECT_EQ(OfflineLogic::BuyShopItem(item, {.price = 1, .price_unit = "gold"}, false).success, 0);

    // Comparing the whole save as JSON catches a change in any field, not just in the currencies.
    EXPECT_EQ(ToJson(Save()), before);
    EXPECT_THAT(QueuedTasks(), IsEmpty());
    EXPECT_THAT(SavedRecords<DBPlayerShopItem>(), IsEmpty());
}

TEST_F(RewardsTest, APurchaseIsPaidCountedSavedAndQueued) {
    Save().ruby = 31;
    EXPECT_EQ(Got(OfflineLogic::BuyShopItem(item, {.price = 30.5f, .price_unit = "ruby"}, false).data).gold, 1);
    // Paying 30.5 out of 31 leaves 1 ruby, so the fraction of the price is not charged.
    EXPECT_EQ(Saved().ruby, 1);
    EXPECT_EQ(SavedRecords<DBPlayerShopItem>().at(0).item_code, "pack");
    EXPECT_THAT(QueuedTasks(), ElementsAre("task_add_shop_item", "task_update_game_data"));

    OfflineLogic::BuyShopItem(item, {.price_unit = "free"}, false);
    // The advertisement replaces the payment: the 500 gold must not be taken.
    OfflineLogic::BuyShopItem(item, {.ads_available = true, .price = 500, .price_unit = "gold"}, true);
    OfflineLogic::PurchaseShopItem({"store.pack", "receipt"}, item).Result();
    // The plain count covers all four ways of buying, and the free one and the one for an
    // advertisement are counted a second time under their own keys. Each opening gave 1 gold,
    // hence 10004.
    EXPECT_EQ(Saved().data.shop_buy, (TextMap<int>{{"pack", 4}, {"free_pack", 1}, {"ads_pack", 1}}));
    EXPECT_EQ(Saved().gold, 10004);
    EXPECT_EQ(SavedRecords<DBPlayerShopItem>().at(3).receipt, "receipt");

    item.box = "unlucky";
    const auto nothing = OfflineLogic::BuyShopItem(item, {.price = 4, .price_unit = "gold"}, false);
    // A draw that gives nothing is still a completed purchase; the caller has to cope with an
    // empty list.
    EXPECT_EQ(nothing.success, 1);
    EXPECT_THAT(BaseRewardData::GetListItemRewardData(Got(nothing.data)), IsEmpty());
}

TEST_F(RewardsTest, PityRulesChooseTheBox) {
    item.data = {.pity_count = 3, .pity_box = "pity", .alt_pity_count = 6, .alt_pity_box = "alt", .first_box = "first"};
    const auto buy = [&](int times, float bonus) {
        // Each series starts from zero purchases; otherwise the counts of the previous one would
        // shift the pity steps.
        Save().data.shop_buy.clear();
        std::vector<int> gold;
        while (times-- > 0) gold.push_back(OfflineLogic::BuyShopItem(item, {}, false, bonus).data->gold);
        return gold;
    };
    // The third purchase opens the pity box and the sixth the alternative one, which wins where
    // both are due. The count starts over after each, so the fourth and seventh open the first box
    // again.
    EXPECT_THAT(buy(7, 1), ElementsAre(10, 1, 100, 10, 1, 1000, 10));
    // Each purchase counts one and a half times, so the second already reaches 3.
    EXPECT_THAT(buy(3, 1.5f), ElementsAre(10, 100, 10));
    // With a bonus of 0 the count toward pity never grows, so after the first box the usual one
    // follows.
    EXPECT_THAT(buy(4, 0), ElementsAre(10, 1, 1, 1));

    Save().data.shop_buy.clear();
    // Ten at once make three rounds of 10 + 1 + 100 and one more first box, 343 in all.
    EXPECT_EQ(Got(OfflineLogic::Buy10ShopItem(item, {}, false).data).gold, 3 * 111 + 10) << "here the pity box wins";
    // The alternative count starts over at the sixth purchase even though the pity box was opened
    // there, and the remaining four are left on it.
    EXPECT_EQ(Saved().data.shop_buy.Get("alt_pack"), 4);
}

TEST_F(RewardsTest, ADailyItemGivesWhatWasDrawnForToday) {
    item.category = "DailyItem";
    // The daily entry is made from the configured item, so the item has to be stored first; a name
    // that is not configured gives nothing.
    DBHelper::SaveConfigs<DBShopItem>({item});
    // Replaces what was drawn for today. Getting 9 rubies, and no gold from the item's box, shows
    // that the box is not opened again on purchase.
    Save().data.GetShopDailyItem("pack")->reward_data = {.ruby = 9};
    EXPECT_EQ(Got(OfflineLogic::BuyShopDailyItem(item, {.price = 100, .price_unit = "gold"}).data).ruby, 9);
    EXPECT_EQ(Saved().gold, 9900);
    EXPECT_EQ(Saved().data.shop_daily_item["pack"].buy_count, 1);
    EXPECT_FALSE(Save().data.GetShopDailyItem("absent"));

    // An entry without a reward must be refused before payment, so both the gold and the purchase
    // count stay as they were.
    Save().data.GetShopDailyItem("pack")->reward_data = {};
    ExpectError("\"pack\" cannot be sold");
    EXPECT_EQ(OfflineLogic::BuyShopDailyItem(item, {.price = 100, .price_unit = "gold"}).success, 0);
    EXPECT_EQ(Save().gold, 9900);
    EXPECT_EQ(Save().data.shop_buy.Get("pack"), 1);
}

TEST_F(RewardsTest, BoxesDrawByWeightByChanceOrWhole) {
    DBGachaBox range = Line("range", "Gold", 100);
    range.max = 103;
    // A line with a weight of 0 is left out of a weighted box, so stamina never appears and gold
    // and ruby add up to 1000. Gold has weight 1 of 4, which is about 250 draws; the ruby chance
    // of 2500 in 10000 gives the same share.
    DBHelper::SaveConfigs<DBGachaBox>({Line("weights", "Gold", 1, 0, 1), Line("weights", "Stamina", 1),
                                       Line("weights", "Ruby", 1, 0, 3), Line("chances", "Gold", 1, 10000),
                                       Line("chances", "Ruby", 1, 2500), range, Line("outer", "inner", 3),
                                       Line("outer", "nowhere", 1), Line("inner", "PatrolGold_Hour", 2),
                                       Line("loop", "Ruby", 1), Line("loop", "loop", 1)});
    OfferData weights, chances;
    std::set<int> amounts;
    for (int i = 0; i < 1000; ++i) {
        weights.AddOffer(Got(GachaManager::OpenGachaBox("weights")));
        chances.AddOffer(Got(GachaManager::OpenGachaBox("chances")));
        amounts.insert(Got(GachaManager::OpenGachaBox("range")).gold);
    }
    EXPECT_EQ(weights.gold + weights.ruby, 1000);
    // The spread of such a count is about 14, so a margin of 50 leaves chance failures rare.
    EXPECT_NEAR(weights.gold, 250, 50);
    EXPECT_EQ(chances.gold, 1000);
    EXPECT_NEAR(chances.ruby, 250, 50);
    // The upper bound is not drawn when it differs from the lower one: 100 to 103 gives 100, 101
    // or 102.
    EXPECT_THAT(amounts, ElementsAre(100, 101, 102));
    // Two openings, times 3 inner boxes, times 2 hours of patrol gold at 1000 each, make 12000.
    // The line naming an unknown box adds nothing.
    EXPECT_EQ(Got(GachaManager::OpenGachaBox("outer", 2)).gold, 12000);
    // A box that contains itself is cut off by depth. Seven levels are opened, and each gives 1
    // ruby.
    EXPECT_EQ(Got(GachaManager::OpenGachaBox("loop")).ruby, 7);
    EXPECT_FALSE(GachaManager::OpenGachaBox("nowhere"));
    // Lines of the same currency are summed, and the skin line does not enter the offer.
    EXPECT_EQ(GachaManager::GetListBPOffer("Gold:5;Skin:a:3;Ruby:2;Gold:1"), (OfferData{.gold = 6, .ruby = 2}));
}

TEST_F(RewardsTest, BundlesAddScaleAndList) {
    OfferData offer{.gold = 50, .remove_ads = 1, .skip_ads_token = 1, .skins = {{"b", 1}, {"a", 2}}};
    offer.AddOffer({.exp = 2'000'000'000, .skins = {{"a", 1}}});
    // Multiplying by 0 changes nothing; otherwise the list below would be empty.
    offer.Multiple(0);
    offer.Multiple(2);
    std::vector<std::string> lines;
    for (const auto& line : offer.GetListItems())
        lines.push_back(fmt::format("{} {} {}", EnumName(line.type), line.display_name_code, line.count));
    // Gold doubles to 100, and experience stops at the largest int. Removing ads is a yes or no
    // and stays 1, and the token has no line of its own. The skins "a" are merged before doubling,
    // (2 + 1) × 2 = 6, and keep their place after "b".
    EXPECT_THAT(lines, ElementsAre("gold gold 100", "exp exp 2147483647", "remove_ads  1", "skin b 2", "skin a 6"));
    EXPECT_EQ(offer.CountItems(), 5);

    BaseRewardData total = Give({.gold = 1});
    // The second reward raises the level, and its level-up reward must survive the addition
    // although it is empty.
    total.AddReward(Give({.exp = 100, .gold = 2}));
    EXPECT_EQ(total.gold, 3);
    EXPECT_EQ(total.level_up_rewards, OfferData());
}

using PackagedShopTest = EngineTest;

// Whether every opening of the box gives something: a weighted box gives one of its weighted lines, a chance box the
// lines that hit, and any other box all its lines. A line gives a currency, from `min` up, or what its box gives.
bool AlwaysGives(const std::string& box, int depth = 0) {
    const std::vector<DBGachaBox> lines = DBHelper::GetListGachaBox(box);
    const auto gives = [&](const DBGachaBox& line) {
        // A name that is a currency is judged by its amount; anything else is taken as the name of
        // another box and followed.
        return GachaManager::GetByBoxItemByName(line.item, 1) ? line.min > 0 : AlwaysGives(line.item, depth + 1);
    };
    // An unknown box gives nothing, and the depth limit ends the recursion for boxes that contain
    // each other.
    if (lines.empty() || depth > 6) return false;
    if (std::ranges::any_of(lines, [](const DBGachaBox& line) { return line.weight > 0; }))
        return std::ranges::all_of(lines, [&](const DBGachaBox& line) { return line.weight <= 0 || gives(line); });
    // A chance of 10000 is certain, so one such line is enough; lines below that may all miss in
    // the same opening.
    if (std::ranges::any_of(lines, [](const DBGachaBox& line) { return line.chance > 0; }))
        return std::ranges::any_of(lines, [&](const DBGachaBox& line) { return line.chance >= 10000 && gives(line); });
    return std::ranges::any_of(lines, gives);
}

TEST_F(PackagedShopTest, EveryRowOpensABoxThatGivesSomething) {
    const auto items = DBHelper::GetListShopItems();
    // The list looked up by name is compared with the raw records, so a name that is repeated or
    // empty shows up as a difference in size.
    EXPECT_EQ(items.size(), SavedRecords<DBShopItem>().size()) << "name codes must be unique and not empty";
    for (const DBShopItem& item : items) {
        SCOPED_TRACE(item.name_code);
        EXPECT_TRUE(ParseEnum<GameEnums::ShopCategory>(item.category));
        EXPECT_TRUE(ParseEnum<GameEnums::ShopPriceUnit>(item.data.price_unit));
        EXPECT_FALSE(item.box.empty());
        // The three special boxes are optional, so an empty name passes here; the main box was
        // required above.
        for (const std::string& box : {item.box, item.data.first_box, item.data.pity_box, item.data.alt_pity_box})
            EXPECT_TRUE(box.empty() || AlwaysGives(box)) << box;
    }
    std::set<int> ids;
    for (const DBGachaBox& line : DBHelper::GetList<DBGachaBox>()) {
        SCOPED_TRACE(fmt::format("line {} of {}", line.id, line.boxId));
        EXPECT_TRUE(ids.insert(line.id).second) << "twice";
        // A line must name either a currency or a box that has lines, or it would be drawn and
        // give nothing.
        EXPECT_TRUE(GachaManager::GetByBoxItemByName(line.item, 1) || !DBHelper::GetListGachaBox(line.item).empty())
            << line.item;
        EXPECT_NE(line.item, "SkipAdsToken") << "rewards never credit it";
        EXPECT_TRUE(0 <= line.min && line.min <= line.max);
        EXPECT_TRUE(0 <= line.chance && line.chance <= 10000 && line.weight >= 0);
    }
}

// What a purchase charges or claims, and how a row is shown, must be something that the shop acts on.
TEST_F(PackagedShopTest, RowsChargeGoldOrRubyAndClaimWhatTheShopKnows) {
    const std::set<std::string> units = {"", "ruby", "gold", "free", "ad", "daily_free"};
    for (const DBShopItem& item : DBHelper::GetListShopItems()) {
        SCOPED_TRACE(item.name_code);
        const ShopItemData& data = item.data;
        EXPECT_TRUE(units.contains(data.price_unit) && units.contains(data.alt_price_unit));
        for (const float price : {data.price, data.alt_price})
            EXPECT_TRUE(price >= 0 && price == std::floor(price)) << price;
        EXPECT_TRUE(item.prefab == "ShopItem" || item.prefab == "ShopOfferItem") << item.prefab;
        EXPECT_TRUE(item.cond_type.empty() || item.cond_type == "Spent" || item.cond_type == "Achievement" ||
                    item.cond_type == "Suggest");
        // A limit below 1 would make a daily item impossible to buy.
        if (item.category == "DailyItem") EXPECT_GE(data.max_buy, 1);
        if (item.category == "Chest") EXPECT_TRUE(data.icon == "ChestGold" || data.icon == "ChestSilver");
    }
    // Asks the packaged file directly, because a record already read into a structure no longer
    // shows whether its column was null.
    SQLite::Database packaged(Resources::FindFile(DBService::DB_FILE_NAME)->string());
    EXPECT_EQ(packaged.execAndGet("select count(*) from DBShopItem where db_data is null").getInt(), 0);
    // Tables that belong to a player must be missing or empty in the package, or each new player
    // would start with someone else's records.
    for (const char* table : {"DBPlayer", "DBGameData", "DBPlayerShopItem", "DBUpdateTask"})
        if (packaged.tableExists(table))
            EXPECT_EQ(packaged.execAndGet(fmt::format("select count(*) from {}", table)).getInt(), 0) << table;
}

// A value that does not read falls back to its default without a word, so the shipped ones must read.
TEST_F(PackagedShopTest, ConfigurationValuesReadAsWhatTheirReadersExpect) {
    const std::set<std::string> pictures = {"home_bg", "main_button_img", "loop_bg_ic", "splash_img", "logo_img"};
    const auto configs = DBHelper::GetList<DBGameConfig>();
    EXPECT_EQ(configs.size(), SavedRecords<DBGameConfig>().size()) << "names must be unique and not empty";
    for (const DBGameConfig& config : configs) {
        SCOPED_TRACE(config.name);
        if (pictures.contains(config.name)) {
            EXPECT_EQ(config.value, "") << "pictures come from the game's own art";
        } else if (config.name == "chest_ads_cooldown") {
            // Parsing without exceptions turns bad text into a discarded value, which the next
            // line reports under the name of the configuration.
            const Json cooldowns = Json::parse(config.value, nullptr, false);
            ASSERT_TRUE(cooldowns.is_object());
            for (const auto& [key, fraction] : cooldowns.items())
                EXPECT_TRUE(fraction.is_number() && fraction >= 0 && fraction <= 1) << key << " is a fraction";
        } else {
            EXPECT_TRUE(StringUtils::ParseNumber(config.value)) << config.value;
        }
    }
}

}  // namespace
}  // namespace scoop
