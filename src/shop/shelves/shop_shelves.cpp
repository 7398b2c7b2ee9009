/*
 * Fills the shop's shelves with cells and passes their purchases on to the shop helper. While
 * enabled it listens for three events: money changes, buy requests from cells, and updates to a
 * row. Each shelf is built from its categories, and an update either rebuilds all shelves or only
 * redraws the cells, depending on whether the row named is still on show.
 */
#include "shop/shelves/shop_shelves.hpp"

#include "data/db_helper.hpp"
#include "engine/render/text.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/utils/node_utils.hpp"
#include "shop/offers/shop_offer.hpp"
#include "shop/rules/shop_helper.hpp"
#include "shop/rules/shop_utils.hpp"
#include "shop/shelves/i_shop_item.hpp"

namespace scoop {
namespace {

// A daily row stays on its shelf when it is bought out, since it comes back tomorrow.
bool IsOnShow(const DBShopItem& item) {
    // A daily row skips CanShowShopItem, and with it the purchase cap that would take it off the
    // shelf.
    return ShopUtils::CanShowShopCategory(item.category) &&
           (ShopUtils::IsDaily(item) || ShopUtils::CanShowShopItem(item));
}

}  // namespace

void ShopShelves::OnEnable() {
    auto& hub = NotificationCenter::DefaultCenter();
    hub.AddObserver(GameEvent::UPDATE_MONEY, this, &ShopShelves::OnUpdateMoney);
    hub.AddObserver(GameEvent::EVENT_SHOP_BUY_ITEM, this, &ShopShelves::OnShopBuyItem);
    hub.AddObserver(GameEvent::EVENT_SHOP_UPDATE_ITEM, this, &ShopShelves::OnShopUpdateItem);
    // The three resets must come before Restock, or the new cells would be drawn with yesterday's
    // entries and counters.
    ShopUtils::CheckShopDaily();
    ShopUtils::CheckShopItemDailyWatch();
    ShopUtils::CheckShopItemDailyFree();
    Restock();
    OnUpdateMoney();
    // A chest's wait begins when it is first seen, and must outlast this session.
    DBHelper::SaveGameData();
}

// Mirrors OnEnable: an event added there must be removed here too, or it would still reach a
// disabled shelf and be registered again at the next enable.
void ShopShelves::OnDisable() {
    for (const char* name :
         {GameEvent::UPDATE_MONEY, GameEvent::EVENT_SHOP_BUY_ITEM, GameEvent::EVENT_SHOP_UPDATE_ITEM})
        NotificationCenter::DefaultCenter().RemoveObserver(name, this);
}

void ShopShelves::Restock() {
    m_Offers->Reload();
    for (const Shelf& shelf : m_Shelves) {
        MyUtils::ClearChildren(*shelf.grid);
        bool stocked = false;
        for (const DBShopItem& item : DBHelper::GetListShopItemsByCategories(shelf.categories)) {
            // A row with an unknown prefab gives no cell either. Neither case counts as stock, so
            // a shelf with nothing else hides its heading and grid.
            IShopItem* cell = IsOnShow(item) ? ShopUtils::AddShopItem(*shelf.grid, item) : nullptr;
            if (!cell) continue;
            cell->SetShopItem(item);
            stocked = true;
        }
        shelf.heading->SetActive(stocked);
        shelf.grid->SetActive(stocked);
    }
}

void ShopShelves::OnUpdateMoney() {
    m_LbGold->SetText(std::to_string(DBHelper::GameData().gold));
    m_LbRuby->SetText(std::to_string(DBHelper::GameData().ruby));
}

void ShopShelves::OnShopBuyItem(const NotificationData& data) {
    const auto item = DBHelper::GetShopItemByNameCode(data.Get<std::string>(ShopHelper::kNameCode));
    // The event holds only a name, so the row is looked up again, and a name that is not found is
    // ignored.
    if (!item) return;
    // Only "Daily" takes this path; a "DailyItem" row is bought like a pack.
    if (item->category == "Daily") return m_ShopHelper->ClickBuyShopDaily(*item);
    const auto* picture = data.Find<Template>(ShopHelper::kShopItem);
    m_ShopHelper->ClickBuy(*item, false, picture ? *picture : Template());
}

void ShopShelves::OnShopUpdateItem(const NotificationData& data) {
    const auto item = DBHelper::GetShopItemByNameCode(data.Get<std::string>(ShopHelper::kNameCode));
    // A row that has left the shop, for example at its purchase cap, needs a rebuild to remove its
    // cell. Otherwise all cells are redrawn in place, even if the name is unknown.
    if (item && !IsOnShow(*item)) return Restock();
    for (IShopItem* cell : GetNode().GetAllInChildren<IShopItem>()) cell->ReloadShopItem();
}

}  // namespace scoop
