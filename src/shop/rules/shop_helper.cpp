/*
 * Runs a purchase from the press to the reveal as a coroutine held in m_Flow. The three Click
 * methods start a flow, which reads the sale status, gets the advertisement or the ruby
 * confirmation, and calls a BuyShopItem overload. That one has OfflineLogic carry out the
 * purchase, announces the outcome, plays the reveal and logs. The status is read once per flow and
 * handed on, so the price that was confirmed is the one that is used.
 */
#include "shop/rules/shop_helper.hpp"

#include "data/db_helper.hpp"
#include "data/error_mgr.hpp"
#include "data/rewards/limited_offer_triggers.hpp"
#include "data/rewards/offline_logic.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/text/language_utils.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/analytics/travin_tracking.hpp"
#include "shell/overlay/popup_loading.hpp"
#include "shell/overlay/toast.hpp"
#include "shell/prompts/popup_confirm_ruby.hpp"
#include "shell/rewards/reward_shower.hpp"
#include "shop/rules/shop_utils.hpp"

namespace scoop {
namespace {

// Whatever the reason for a refusal, the player is shown this code.
constexpr int kRefused = -1;

// A price in any other unit goes through only when an advertisement has been watched for it.
bool CanCharge(const std::string& unit) {
    return unit == "gold" || unit == "ruby" || unit == "free" || unit == "daily_free";
}

bool IsChest(const DBShopItem& item) { return item.category == "Chest" || item.category == "SpecialChest"; }

bool IsBoughtOut(const DBShopItem& item) {
    // Daily rows have a status of their own, while other rows are limited by their purchase cap.
    return ShopUtils::IsDaily(item) ? !ShopUtils::GetShopDailyStatus(item).can_buy : ShopUtils::IsAtPurchaseCap(item);
}

void SayBoughtOut() {
    Toast::getInstance().showToast(
        LanguageUtils::GetLocalizeString("bought_daily_shop_item", "This item has already been bought",
                                         LanguageCategory::Shop),
        2);
}

Task<bool> WatchAdFor(const DBShopItem& item) {
    return TravinAdUtils::ShowRewardedVideoAsync("shop_item_" + item.name_code);
}

Task<bool> ConfirmRuby(const DBShopItem& item, const ShopSaleStatus& status, const Template& buyItem) {
    ConfirmItemData data{
        .ruby = static_cast<int>(status.price), .bgColor = item.data.bg_color, .text_code = "buy_offer"};
    const std::vector<DBGachaBox> box = DBHelper::GetListGachaBox(item.box);
    // Only gold packs state a quantity, taken from the first row of the box. The check for an
    // empty box guards front().
    if (item.category == "Gold" && !box.empty()) data.quantity = box.front().min;
    return PopupConfirmRuby::ShowAsync(buyItem, data);
}

// Tells the player of a refusal, or the screens of a purchase.
bool Announce(const DBShopItem& item, const BaseRewardResponse& reply) {
    // Done for both outcomes, so the loading screen covers neither the error nor the reveal.
    PopupLoading::Hide();
    if (reply.success != 1) {
        ErrorMgr::ShowErrorCode(kRefused);
        return false;
    }
    ShopHelper::UpdateMoney();
    // Posted before the reveal starts, so views such as PopupOffer react while the rewards are
    // still to be shown.
    ShopHelper::UpdateItem(item.name_code);
    return true;
}

Task<OpenNextAction> Reveal(const DBShopItem& item, const BaseRewardResponse& reply) {
    RewardShower shower(reply.data, true);
    // Only a plain "Chest" names its own animation, though both chest categories pass false to
    // ShowReward below.
    if (item.category == "Chest") shower.animChest = item.data.icon;
    return shower.ShowReward(!IsChest(item));
}

template <class Status>
void LogPurchase(const DBShopItem& item, const Status& status, bool chestCollected) {
    static const std::map<std::string, std::string> kEventEndings = {
        {"ad", "_shop_ads"}, {"ruby", "_shop_ruby"}, {"key_silver", "_shop_key"}, {"key_gold", "_shop_key"}};
    const EventData data{{"item_id", item.name_code}};
    if (chestCollected) TravinTracking::LogEvent("chest_collect", data);
    // The unit picks the ending of an extra event: a row "Gold1" paid in rubies logs
    // "Gold1_shop_ruby". Units without an ending, such as "gold" or "free", get only the general
    // purchase log below.
    if (const auto ending = kEventEndings.find(status.price_unit); ending != kEventEndings.end())
        TravinTracking::LogEvent(item.name_code + ending->second, data);
    else if (std::same_as<Status, ShopDailyStatus> && status.price_unit.starts_with("key_pet_"))
        TravinTracking::LogEvent(item.name_code + "_shop_pet_key", data);
    TravinTracking::LogShopBuyItem(item, status);
}

}  // namespace

void ShopHelper::UpdateMoney() { NotificationCenter::DefaultCenter().PostNotification(GameEvent::UPDATE_MONEY); }

void ShopHelper::UpdateItem(const std::string& nameCode) {
    NotificationCenter::DefaultCenter().PostNotification(GameEvent::EVENT_SHOP_UPDATE_ITEM,
                                                         NotificationData().With(kNameCode, nameCode));
}

void ShopHelper::ClickBuy(const DBShopItem& item, bool isIngameOffer, const Template& buyItem,
                          ResultCallback onResult) {
    // Assigning m_Flow replaces the task that it holds, so it must not happen while one is
    // running. An empty callback becomes one that does nothing, and BuyFlow can then call it
    // without a test.
    if (!IsBuying())
        m_Flow = BuyFlow(
            item, isIngameOffer, buyItem, onResult ? std::move(onResult) : [](bool) {});
}

void ShopHelper::ClickBuyShopDaily(const DBShopItem& item) {
    if (!IsBuying()) m_Flow = DailyFlow(item);
}

void ShopHelper::ClickOpenChest(const DBShopItem& item, const Template& buyItem, bool clickAds, float bonusSChance) {
    if (!IsBuying()) m_Flow = ChestFlow(item, buyItem, clickAds, bonusSChance);
}

// The flows take their arguments by value because they outlive the click that started them; a
// reference could dangle after the first co_await.
Task<> ShopHelper::BuyFlow(DBShopItem item, bool isIngameOffer, Template buyItem, ResultCallback onResult) {
    TravinTracking::LogShopItemClick(item);
    if (IsBoughtOut(item)) {
        SayBoughtOut();
        // Leaves before the UpdateItem at the end, since nothing about the row has changed.
        co_return onResult(false);
    }
    const ShopSaleStatus status = ShopUtils::GetChestStatus(item);
    // An available advertisement takes precedence over the row's price, whatever its unit.
    if (status.ads_available || status.price_unit == "ad") {
        const bool watched = co_await WatchAdFor(item);
        // The && starts the purchase only after a completed advertisement, and the callback gets
        // one result in either case.
        onResult(watched && co_await BuyShopItem(item, status, true));
        // Giving up an optional advertisement ends the flow without an update. A row whose price
        // is "ad" goes on to the announcement below.
        if (!watched && status.ads_available) co_return;
    } else if (status.price_unit != "usd") {
        onResult(co_await PayAndBuy(item, status, buyItem, 1));
    }
    if (!isIngameOffer) UpdateItem(item.name_code);
}

Task<> ShopHelper::DailyFlow(DBShopItem item) {
    TravinTracking::LogShopItemClick(item);
    const ShopDailyStatus status = ShopUtils::GetShopDailyStatus(item);
    if (!status.can_buy) co_return SayBoughtOut();
    const bool byAd = status.price_unit == "ad";
    // An advertisement that is not completed ends the flow with nothing bought and no message.
    if (byAd && !co_await WatchAdFor(item)) co_return;
    if (!byAd) SimpleLog::Log("Normal buy", item.name_code);
    co_await BuyShopItem(item, status, byAd);
}

Task<> ShopHelper::ChestFlow(DBShopItem item, Template buyItem, bool clickAds, float bonusSChance) {
    const ShopSaleStatus status = ShopUtils::GetChestStatus(item);
    TravinTracking::LogShopItemClick(item);
    if (clickAds) {
        // The caller says which button was pressed, so a press for the advertisement never falls
        // back to the price: if none is available, nothing happens.
        if (status.ads_available && co_await WatchAdFor(item)) co_await BuyShopItem(item, status, true, bonusSChance);
    } else if (status.price_unit != "usd") {
        co_await PayAndBuy(item, status, buyItem, bonusSChance);
    }
}

Task<bool> ShopHelper::PayAndBuy(DBShopItem item, ShopSaleStatus status, Template buyItem, float bonusSChance) {
    // Only rubies are confirmed first. Declining returns false before BuyShopItem is reached, so
    // nothing has been charged.
    if (status.price_unit == "ruby" && !co_await ConfirmRuby(item, status, buyItem)) co_return false;
    SimpleLog::Log("Normal buy", item.name_code);
    co_return co_await BuyShopItem(item, status, false, bonusSChance);
}

Task<bool> ShopHelper::BuyShopItem(DBShopItem item, ShopSaleStatus status, bool watchAds, float bonusSChance) {
    BaseRewardResponse reply;
    // Watching counts as payment, so the unit is then not checked. For a unit that cannot be
    // charged the reply keeps its initial state, which Announce treats as a refusal.
    if (watchAds || CanCharge(status.price_unit))
        reply = OfflineLogic::BuyShopItem(item, status, watchAds, bonusSChance);
    if (!Announce(item, reply)) co_return false;
    const bool plainChest = item.category == "Chest";
    if (IsChest(item)) {
        using LimitedOfferUtils::TriggerType;
        // Recorded before the reveal is awaited, so the trigger does not depend on the player
        // finishing it.
        LimitedOfferUtils::RecordTrigger(DBHelper::GameData(),
                                         plainChest ? TriggerType::OpenChest : TriggerType::OpenChestS, 0);
    }
    co_await Reveal(item, reply);
    // Here "chest_collect" is logged only for a plain chest opened by advertisement; the daily
    // overload logs it for each plain chest.
    LogPurchase(item, status, watchAds && plainChest);
    co_return true;
}

Task<bool> ShopHelper::BuyShopItem(DBShopItem item, ShopDailyStatus status, bool watchAds) {
    // Checked here too, because this overload is public and may be called without DailyFlow's own
    // test.
    if (!status.can_buy) {
        SayBoughtOut();
        co_return false;
    }
    BaseRewardResponse reply;
    if (watchAds || CanCharge(status.price_unit)) reply = OfflineLogic::BuyShopDailyItem(item, status);
    if (!Announce(item, reply)) co_return false;
    co_await Reveal(item, reply);
    LogPurchase(item, status, item.category == "Chest");
    co_return true;
}

}  // namespace scoop
