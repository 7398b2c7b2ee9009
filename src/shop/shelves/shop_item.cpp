/*
 * Draws one shop row as a cell and posts its purchase when clicked. SetShopItem keeps a copy of
 * the row, and ReloadShopItem takes a fresh price status before each redraw. UpdateUI first puts
 * the shared parts back to a neutral state, then leaves the rest to DrawDaily or DrawPack, whose
 * result switches the badge. The cell changes no progress on a buy; whoever handles the event has
 * to ask for a reload afterwards.
 */
#include "shop/shelves/shop_item.hpp"

#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/text/number_helper.hpp"
#include "foundation/text/string_utils.hpp"
#include "foundation/utils/node_utils.hpp"
#include "foundation/utils/time_utils.hpp"
#include "shell/game_utils.hpp"
#include "shell/kit/graphics.hpp"
#include "shell/rewards/item_reward.hpp"
#include "shop/rules/shop_helper.hpp"
#include "shop/rules/shop_utils.hpp"

namespace scoop {
namespace {

std::string ShopText(const std::string& term) { return LanguageUtils::GetLocalizeShort(term, LanguageCategory::Shop); }

}  // namespace

void ShopItem::SetShopItem(const DBShopItem& item) {
    dbShopItem = item;
    GetNode().SetName(item.name_code);
    ReloadShopItem();
}

void ShopItem::ReloadShopItem() {
    // A cell without a row stays untouched. UpdateUI needs this guard, as it takes the row's value
    // without asking.
    if (!dbShopItem) return;
    saleStatus = ShopUtils::GetChestStatus(*dbShopItem);
    UpdateUI();
}

void ShopItem::UpdateUI() {
    const DBShopItem& item = dbShopItem.value();
    SimpleLog::Log("Update shop item: " + item.name_code);
    // The same cell is drawn many times, so marks left by an earlier draw must go before the new
    // state turns some on again.
    for (const Ref<Node>& part : {saleTag, rubySaleTag, checkHolder, shopItemCheckHolder}) part->SetActive(false);
    objTxtChance->SetActive(false);
    price.priceHolder->SetActive(true);
    // Must come before the draw calls: UpdateAdState hides this part again when the row can be had
    // for an advertisement.
    txtFreeHolder->SetActive(item.data.sale_time > 0);
    txtName->SetActive(!ShopUtils::IsDaily(item));

    const bool daily = item.category == "Daily";
    iconImg->SetActive(!daily);
    itemReward->SetActive(daily);
    const bool notice = daily ? DrawDaily(item) : DrawPack(item);
    DrawBackground(item);
    if (item.data.sale_time > 0)
        txtFreeTime->SetText(StringUtils::Trim(LanguageUtils::GetLocalizeString("free_in", "Free in ")) + " " +
                             MyUtils::FormatTimeDayOrHour(saleStatus.sale_wait));
    MyUtils::ShowNoticeOnObject(&GetNode(), notice);
}

bool ShopItem::DrawDaily(const DBShopItem& item) {
    txtValue->SetText(ShopText(item.name_code));
    const ShopDailyItem entry = ShopUtils::DailyEntryOf(item);
    if (const auto lines = entry.reward_data.GetListItems(); !lines.empty()) {
        itemReward->SetData(lines.front());
        itemReward->UpdateUI();
    }
    if (entry.sale > 0) {
        saleTag->SetActive(true);
        // The sale is a fraction: 0.25 is written as 25. A part of a percent is dropped.
        const int percent = static_cast<int>(entry.sale * 100);
        txtSale->SetText(StringUtils::Replace(ShopText("price_off"), "{x}", std::to_string(percent)));
    }

    // The row's own price: the sale tag beside it tells the discount, which the buy takes off.
    const ShopDailyStatus status = ShopUtils::GetShopDailyStatus(item, entry);
    price.priceHolder->SetActive(status.can_buy);
    checkHolder->SetActive(!status.can_buy);
    // A row that is bought out gets its mark instead of a price, and never a badge.
    if (!status.can_buy) return false;
    price.Show(status.price_unit, status.price);
    // UpdateAdState stands first because it also draws: it replaces the plain advertisement tag
    // from Show with one that carries the remaining count.
    return UpdateAdState() || status.price_unit == "free";
}

bool ShopItem::DrawPack(const DBShopItem& item) {
    txtName->SetText(ShopText(item.name_code));
    const std::vector<DBGachaBox> box = DBHelper::GetListGachaBox(item.box);
    const bool halved = item.category == "Ruby";
    // For a Ruby row the amount is split in two equal parts: 1000 shows as 500 here and as 500
    // again in the bonus text, whose tag appears only for that category.
    txtValue->SetText(box.empty() ? "" : NumberHelper::GroupThousands(box.front().min / (halved ? 2 : 1)));
    rubySaleTag->SetActive(halved && !box.empty());
    txtRubyBonus->SetText(txtValue->GetText());
    const std::string& icon = item.data.icon;
    // A name that does not pass the folder check gives an empty picture, and nothing is loaded.
    iconImg->picture = GameUtils::StaysInFolder(icon) ? GameUtils::LoadImage(icon, "Images/Shop/" + icon) : Picture();

    price.Show(saleStatus.price_unit, saleStatus.price);
    const bool costsNothing = UpdateAdState() || saleStatus.price_unit == "free";
    // DrawRemainingBuys must stay on the left of the last operator, or a row with a price would
    // skip drawing its count and its bought mark.
    return (item.category != "DailyItem" || DrawRemainingBuys(item)) && costsNothing;
}

bool ShopItem::DrawRemainingBuys(const DBShopItem& item) {
    const ShopDailyItem entry = ShopUtils::DailyEntryOf(item);
    // Buys at the alternative price raise the same count above `max_buy`: 3 bought of 2 must show
    // 0, not -1. The row can still be on sale then, so the mark follows `can_buy` and not this
    // number.
    const int remaining = std::max(0, item.data.max_buy - entry.buy_count);
    objTxtChance->SetActive(true);
    objTxtChance->SetText(StringUtils::Replace(ShopText("buys_left"), "{TIMES}", std::to_string(remaining)));
    const bool canBuy = ShopUtils::GetShopDailyStatus(item, entry).can_buy;
    shopItemCheckHolder->SetActive(!canBuy);
    return canBuy;
}

void ShopItem::DrawBackground(const DBShopItem& item) {
    const std::string& colour = item.data.bg_color;
    // A row without a colour keeps the background that the cell already has, while an unknown
    // colour gets the common one.
    if (colour.empty()) return;
    const std::map<std::string, Picture> pictures = {
        {"green", bg_uncommon}, {"blue", bg_rare}, {"purple", bg_epic}, {"yellow", bg_legendary}};
    bg->picture = pictures.contains(colour) ? pictures.at(colour) : bg_common;
}

// A "Daily" row is judged by today's entry, and other rows by `saleStatus`, which must therefore
// be fresh.
bool ShopItem::UpdateAdState() {
    if (!dbShopItem) return false;
    const DBShopItem& item = *dbShopItem;
    std::optional<int> remaining;
    if (item.category == "Daily") {
        const ShopDailyItem entry = ShopUtils::DailyEntryOf(item);
        const ShopDailyStatus status = ShopUtils::GetShopDailyStatus(item, entry);
        if (!status.can_buy || status.price_unit != "ad") return false;
        // Main and alternative buys share one count: with limits of 1 and 3 and 2 bought, 1 + 3 -
        // 2 = 2 are left.
        remaining = item.data.max_buy + item.data.alt_max_buy - entry.buy_count;
    } else if (saleStatus.ads_available && item.data.alt_price_unit == "daily_free") {
        // The free claim uses up one of the day's places too: 5 allowed, 1 claimed and 2 watched
        // leave 2.
        remaining = DBHelper::GetMaxShopItemFree() - DBHelper::GetShopItemFree(item.name_code) -
                    DBHelper::GetShopItemWatch(item.name_code);
    } else if (!saleStatus.ads_available && saleStatus.price_unit != "ad") {
        return false;
    }
    price.ShowAd(remaining);
    txtFreeHolder->SetActive(false);
    return true;
}

void ShopItem::ClickBuy() {
    if (!dbShopItem) return;
    NotificationData data;
    data.With(ShopHelper::kNameCode, dbShopItem->name_code);
    // The event carries the picture as a template to be built later, so the receiver does not need
    // this cell. Without a picture that entry is left out.
    if (const Picture picture = iconImg->picture)
        data.With(ShopHelper::kShopItem,
                  Template("Item", [picture](Node& root) { kit::Icon(root, "Icon", Center().Size(210), picture); }));
    NotificationCenter::DefaultCenter().PostNotification(GameEvent::EVENT_SHOP_BUY_ITEM, data);
}

}  // namespace scoop
