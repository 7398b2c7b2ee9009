// Shop purchases. Each settles what it will give before anything is paid or counted.

#include "data/error_code.hpp"
#include "data/records/amounts.hpp"
#include "data/records/guid.hpp"
#include "data/rewards/gacha_manager.hpp"
#include "data/rewards/offline_logic.hpp"
#include "data/sync/task_creator.hpp"
#include "foundation/simple_log.hpp"

namespace scoop {
namespace {

using Refusal = std::optional<BaseRewardResponse>;

BaseRewardResponse Refuse(int errorCode) {
    BaseRewardResponse reply;
    reply.error_code = errorCode;
    return reply;
}

// Also answers for a daily row without a stored reward; there the box name serves the log alone.
BaseRewardResponse RefuseEmptyBox(const DBShopItem& item, const std::string& box) {
    Log::Error("The shop item \"{}\" cannot be sold: its box \"{}\" holds nothing", item.name_code, box);
    return Refuse(ErrorCode::OFFER_ITEM_NOT_FOUND);
}

bool IsCurrencyPack(const DBShopItem& item) { return item.category == "Gold" || item.category == "Ruby"; }

// A row's two purchase counts, which decide the box that each purchase opens. They reach the player only by Store.
class PityCounter {
public:
    // A bonus lowers the main threshold: a pity count of 10 with a bonus of 1.5 gives 6.67, cut to
    // 6. A quotient below 1, too large for an int or not a number leaves the threshold at 0, which
    // switches that pity off and keeps the cast in range. The alternative threshold is not scaled.
    PityCounter(const DBShopItem& item, float bonus)
        : m_Item(item), m_Count(DBHelper::GetShopBuy(item.name_code)), m_AltCount(DBHelper::GetShopBuy(AltKey())) {
        const float threshold = static_cast<float>(item.data.pity_count) / bonus;
        if (threshold >= 1 && threshold < static_cast<float>(std::numeric_limits<int>::max()))
            m_Threshold = static_cast<int>(threshold);
    }

    std::string NextSingle() {
        // Must be read before Advance, which changes the count that tells a first purchase from
        // later ones.
        const std::string usual = UsualBox(m_Item.data.first_box);
        const auto [pity, altPity] = Advance();
        // If both boxes are due, the alternative one wins here; in NextOfTen the main one does.
        return altPity ? m_Item.data.alt_pity_box : pity ? m_Item.data.pity_box : usual;
    }

    std::string NextOfTen() {
        // In a bundle of ten, "Chest1" has a first box of its own in place of the one in its row.
        const std::string usual =
            UsualBox(m_Item.name_code == "Chest1" ? "FirstSilverChestAlt" : m_Item.data.first_box);
        const auto [pity, altPity] = Advance();
        return pity ? m_Item.data.pity_box : altPity ? m_Item.data.alt_pity_box : usual;
    }

    void Store() const {
        // Advance counts the alternative purchases for each row, but they are stored just for rows
        // that have such a threshold.
        if (m_Item.data.alt_pity_count > 0) DBHelper::SetShopBuy(AltKey(), m_AltCount);
        DBHelper::SetShopBuy(m_Item.name_code, m_Count);
    }

private:
    std::string AltKey() const { return "alt_" + m_Item.name_code; }
    std::string UsualBox(const std::string& firstBox) const {
        // The first box applies while the count is 0 and the row names one; otherwise the row's
        // ordinary box is used.
        return m_Count == 0 && !firstBox.empty() ? firstBox : m_Item.box;
    }

    // Counts one purchase, and says which of the two pity boxes are due.
    std::pair<bool, bool> Advance() {
        const auto count = [](int& purchases, int threshold, const std::string& box) {
            // The increment stands first in the condition, so a purchase is counted even where
            // pity is off. With a threshold of 10 and 9 stored, this purchase makes 10, is due,
            // and sets the count back to 0.
            const bool due = ++purchases >= threshold && threshold > 0 && !box.empty();
            if (due) purchases = 0;
            return due;
        };
        return {count(m_Count, m_Threshold, m_Item.data.pity_box),
                count(m_AltCount, m_Item.data.alt_pity_count, m_Item.data.alt_pity_box)};
    }

    // Held by reference, so the row must outlive the counter. It must also stay the first member,
    // because AltKey reads it while `m_AltCount` is being initialized.
    const DBShopItem& m_Item;
    int m_Count;
    int m_AltCount;
    int m_Threshold = 0;
};

// One purchase by the current player, from its payment to its record.
struct Sale {
    Sale(const DBShopItem& item, const std::string& itemCode)
        : location("shop_" + item.category), itemCode(itemCode), customData{{"item_id", itemCode}} {}

    // Only ruby and gold are charged, and of a price only its whole part.
    Refusal Pay(const std::string& unit, double price) {
        const bool ruby = unit == "ruby";
        // Any other unit, such as "free" or "ad", passes without a charge.
        if (!ruby && unit != "gold") return std::nullopt;
        const double missing = price - static_cast<double>(ruby ? gameData.ruby : gameData.gold);
        // The reply tells how much is missing: a price of 100 against 70 ruby gives a `ruby_need`
        // of 30. The cap keeps the cast to int in range.
        if (missing > 0) {
            BaseRewardResponse reply = Refuse(ruby ? ErrorCode::SHOP_NOT_ENOUGH_RUBY : ErrorCode::SHOP_NOT_ENOUGH_GOLD);
            (ruby ? reply.ruby_need : reply.gold_need) =
                static_cast<int>(std::min<double>(missing, std::numeric_limits<int>::max()));
            return reply;
        }
        const auto decrease = ruby ? DBHelper::DecreaseRuby : DBHelper::DecreaseGold;
        decrease(gameData, static_cast<std::int64_t>(price), location, &customData);
        return std::nullopt;
    }

    BaseRewardData Grant(const OfferData& offer) {
        return OfflineLogic::GetReward(offer, gameData, location, &customData);
    }

    // The local list and the queued task get the same record with the same uid. Without a store
    // purchase, the id and the receipt stay empty.
    void Record(const StorePurchase& purchase = {}) const {
        const DBPlayerShopItem record{.uid = NewGuid(),
                                      .playerUid = DBHelper::GetPlayerId(),
                                      .item_code = itemCode,
                                      .status = "complete",
                                      .msg = "success",
                                      .iap_id = purchase.iap_id,
                                      .receipt = purchase.receipt,
                                      .type = "shop"};
        DBHelper::AddNewItem(record);
        TaskCreator::AddTaskAddShopItem(record);
    }

    // Last step of a purchase made with game currency, an advertisement or nothing. Payment and
    // counters must be done by now, so that the save covers them along with the reward.
    BaseRewardResponse Complete(const OfferData& offer) {
        BaseRewardResponse reply(Grant(offer));
        DBHelper::SaveGameData(gameData);
        Record();
        TaskCreator::AddTaskUpdateGameData();
        return reply;
    }

    // Bound when the Sale is built, so payment, grant and save all work on the same record.
    DBGameData& gameData = DBHelper::GameData();
    std::string location;
    std::string itemCode;
    CustomData customData;
};

// Raises the same stored count that PityCounter reads for the row.
void CountPurchase(const DBShopItem& item) {
    DBHelper::SetShopBuy(item.name_code, DBHelper::GetShopBuy(item.name_code) + 1);
}

// Records the use of a free or advertised offer. Free claims count for currency packs; an
// advertisement stamps the time on a chest and counts a view on a currency pack.
void CountClaim(const DBShopItem& item, const ShopSaleStatus& status, bool watchAds) {
    const std::string& code = item.name_code;
    if (!watchAds) {
        if (status.price_unit == "free" && IsCurrencyPack(item))
            DBHelper::SetShopItemFree(code, DBHelper::GetShopItemFree(code) + 1);
    } else if (status.ads_available) {
        if (item.category == "Chest") DBHelper::SetChestTime(code, DateTime::Now());
        if (IsCurrencyPack(item)) DBHelper::SetShopItemWatch(code, DBHelper::GetShopItemWatch(code) + 1);
    }
}

// A chance box in which nothing hits is a valid, empty buy.
OfferData Draw(const std::string& box, float bonus) {
    return GachaManager::OpenGachaBox(box, 1, 0, nullptr, bonus).value_or(OfferData());
}

}  // namespace

BaseRewardResponse OfflineLogic::BuyShopItem(const DBShopItem& item, const ShopSaleStatus& status, bool watchAds,
                                             float bonusSChance) {
    // The counter works on copies, so a refusal before Store leaves the stored counts as they
    // were.
    PityCounter pity(item, bonusSChance);
    const std::string box = pity.NextSingle();
    // Checked before payment, so that nobody is charged for a box without lines.
    if (DBHelper::GetListGachaBox(box).empty()) return RefuseEmptyBox(item, box);

    Sale sale(item, item.name_code);
    if (const Refusal refusal = watchAds ? std::nullopt : sale.Pay(status.price_unit, status.price)) return *refusal;
    CountClaim(item, status, watchAds);
    pity.Store();
    if (item.category == "DailyItem") {
        if (ShopDailyItem* daily = sale.gameData.data.GetShopDailyItem(item.name_code)) ++daily->buy_count;
    }
    OfferData offer = Draw(box, bonusSChance);
    // The gold in such a box is in thousandths of the hourly patrol gold: 2000 in the box at 500
    // an hour gives 1000. The product is formed from a 64-bit value before it is limited.
    if (item.category == "Gold")
        offer.gold = amounts::Limit(std::int64_t{offer.gold} * DBHelper::GetGoldPatrolHourly() / 1000);
    return sale.Complete(offer);
}

BaseRewardResponse OfflineLogic::Buy10ShopItem(const DBShopItem& item, const ShopSaleStatus& status, bool watchAds,
                                               float bonusSChance) {
    PityCounter pity(item, bonusSChance);
    // All ten boxes are settled before payment, and one without lines refuses the whole purchase.
    // With a threshold of 10 and 3 already counted, the seventh box is the pity box and the count
    // ends at 3 again.
    std::array<std::string, 10> boxes;
    for (std::string& box : boxes) {
        box = pity.NextOfTen();
        if (DBHelper::GetListGachaBox(box).empty()) return RefuseEmptyBox(item, box);
    }

    // The prefix sets the bundle apart in tracking and in the purchase record; the pity counts
    // stay under the plain name and are shared with single purchases.
    Sale sale(item, "10_" + item.name_code);
    const bool byAdvertisement = watchAds && status.ads_available;
    if (const Refusal refusal = byAdvertisement ? std::nullopt : sale.Pay(status.alt_price_unit, status.alt_price))
        return *refusal;
    // A price unit of "ad" passes Pay without a charge, so it stamps the chest time just as a
    // watched advertisement does.
    if (byAdvertisement || status.alt_price_unit == "ad") DBHelper::SetChestTime(item.name_code, DateTime::Now());
    pity.Store();
    OfferData offer;
    // The ten draws are merged into one bundle, which gives one grant, one save and one purchase
    // record.
    for (const std::string& box : boxes) offer.AddOffer(Draw(box, bonusSChance));
    return sale.Complete(offer);
}

BaseRewardResponse OfflineLogic::BuyShopDailyItem(const DBShopItem& item, const ShopDailyStatus& status) {
    Sale sale(item, item.name_code);
    ShopDailyItem* daily = sale.gameData.data.GetShopDailyItem(item.name_code);
    // A missing daily entry gives an empty list, so the return below also guards the later uses of
    // `daily`.
    const auto lines = daily ? daily->reward_data.GetListItems() : std::vector<ItemRewardData>();
    if (lines.empty()) return RefuseEmptyBox(item, item.box);

    // Filled in before Pay, because both the payment and the grant pass this data on to tracking.
    sale.customData["shop_item_id"] = item.name_code;
    sale.customData["item_type"] = EnumName(lines.front().type);
    sale.customData["item_name_code"] = lines.front().e_name_code;
    if (const Refusal refusal = sale.Pay(status.price_unit, status.price)) return *refusal;
    CountPurchase(item);
    ++daily->buy_count;
    // Grants the reward that was stored when the row was generated; nothing is drawn here.
    return sale.Complete(daily->reward_data);
}

Task<BaseRewardResponse> OfflineLogic::PurchaseShopItem(StorePurchase data, DBShopItem item, bool, float) {
    // The money is already spent, so there is no refusal: a draw without a bundle is logged, then
    // counted and recorded as an empty grant.
    const auto offer = GachaManager::OpenGachaBox(item.box);
    if (!offer) SimpleLog::LogError("GachaBox offer null: " + item.box);

    Sale sale(item, item.name_code);
    const BaseRewardResponse reply(sale.Grant(offer.value_or(OfferData())));
    CountPurchase(item);
    // Saved before the purchase is recorded with its store id and receipt.
    DBHelper::SaveGameData(sale.gameData);
    TaskCreator::AddTaskUpdateGameData();
    sale.Record(data);
    co_return reply;
}

}  // namespace scoop
