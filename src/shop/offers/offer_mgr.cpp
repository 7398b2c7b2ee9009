/*
 * Runs the home screen's offer buttons and fills reward grids for other views. UpdateOfferList
 * chooses the offers and builds their buttons; a press goes from OfferItem to ClickOffer and on to
 * the offer popup. TriggerOffer opens an offer from that same list without a press, subject to a
 * wait. The static grid methods turn a bundle into lines and leave the cells to ItemReward.
 */
#include "shop/offers/offer_mgr.hpp"

#include "content/config/build_configs.hpp"
#include "data/db_helper.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/layout.hpp"
#include "foundation/call_func_delay.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/settings/game_player_prefs.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/utils/node_utils.hpp"
#include "services/analytics/travin_tracking.hpp"
#include "shell/dialogs/popup_message.hpp"
#include "shell/game_utils.hpp"
#include "shell/rewards/chest_result_data.hpp"
#include "shop/offers/popup_offer.hpp"
#include "shop/rules/shop_offer_utils.hpp"

namespace scoop {
namespace {

constexpr std::size_t kMostButtons = 4;
// The key for the time of the latest home offer that opened by itself. The limited offers use
// another key, so the two waits run separately.
constexpr char kAnyOffer[] = "All";

std::vector<ItemRewardData> LinesOf(const OfferData& data, bool forShow) {
    std::vector<ItemRewardData> lines = OfferData::GetListItemRewardData(data, forShow);
    // The bundle has one random flag; it is copied to skin lines only, and other lines keep their
    // own.
    for (ItemRewardData& line : lines)
        if (line.type == RewardType::skin) line.random_item = data.EnableRandom;
    return lines;
}

}  // namespace

void OfferItem::SetShopOffer(std::optional<DBShopItem> item) {
    shopItem = std::move(item);
    // Without an offer the old name and picture stay, but clicks and language changes no longer do
    // anything.
    if (!shopItem) return;
    GetNode().SetName(shopItem->name_code);
    const std::string& icon = shopItem->data.menu_icon;
    // The row may name its own icon; otherwise its code serves as the icon's name.
    GameUtils::LoadHomeOfferIcon(offerImg->GetNode(), icon.empty() ? shopItem->name_code : icon);
    OnLocalizeChange();
}

void OfferItem::OnClick() {
    // A "Suggest" offer's button does not react. The callback is optional.
    if (shopItem && shopItem->cond_type != "Suggest" && ClickOffer) ClickOffer(*shopItem);
}

void OfferItem::OnEnable() {
    NotificationCenter::DefaultCenter().AddObserver(GameEvent::EVENT_LOCALIZE_CHANGE, this,
                                                    &OfferItem::OnLocalizeChange);
}

void OfferItem::OnDisable() {
    NotificationCenter::DefaultCenter().RemoveObserver(GameEvent::EVENT_LOCALIZE_CHANGE, this);
}

void OfferItem::OnLocalizeChange() {
    if (shopItem) txtName->SetText(LanguageUtils::GetLocalizeShort(shopItem->name_code, LanguageCategory::Shop));
}

void OfferMgr::UpdateOfferList() {
    homeMenuOfferItems = ShopOfferUtils::GetHomeMenuOffer();
    // Sorted before the cut, so that the lowest priorities are the ones dropped. The minimum only
    // ever shortens the list: six offers become four, two stay two.
    ShopOfferUtils::SortByPriority(homeMenuOfferItems);
    homeMenuOfferItems.resize(std::min(homeMenuOfferItems.size(), kMostButtons));
    // The old buttons must go first, or each update would add its buttons to theirs.
    MyUtils::ClearChildren(*gridItemList);
    for (const DBShopItem& offer : homeMenuOfferItems) {
        auto& button = m_OfferItemPrefab.Instantiate<OfferItem>(gridItemList.Get());
        button.SetShopOffer(offer);
        button.ClickOffer = Guard([this](const DBShopItem& item) { ClickOffer(item); });
    }
    CallFuncDelay::CallFunc(0.1f, true, Guard([this] { UpdateContentFilterSize(); }));
}

// Starts from the grid's parent, so that the node around the buttons is laid out as well.
void OfferMgr::UpdateContentFilterSize() { Layout::Rebuild(*gridItemList->Parent()); }

bool OfferMgr::TriggerOffer() {
    // Works on the list as UpdateOfferList left it and does not fetch offers again, so only an
    // offer that has a button can open.
    ShopOfferUtils::SortByPriority(homeMenuOfferItems);
    const std::optional<double> minutes = ShopOfferUtils::MinutesSincePopup(kAnyOffer);
    // With a setting of 5, exactly 5 minutes still refuses and 5.1 passes. Without a recorded
    // popup there is no wait.
    if (minutes && *minutes <= DBHelper::GetConfigInt("minute_between_2_home_offer", 5)) return false;
    const DBShopItem* offer = ShopOfferUtils::FirstDueToPopUp(homeMenuOfferItems);
    if (!offer) return false;
    // Written only once an offer is found, so a fruitless attempt does not restart the wait.
    // ClickOffer opens its popup without these two writes.
    DBHelper::SetOfferPopupTime(kAnyOffer, DateTime::Now());
    DBHelper::SetOfferPopupTime(offer->name_code, DateTime::Now());
    ShowPopupOffer(*offer);
    return true;
}

void OfferMgr::ShowPopupOffer(const DBShopItem& shopItem) { PopupOffer::getInstance().Show(shopItem, false); }

void OfferMgr::ClickOffer(const DBShopItem& shopItem) {
    // Tested here as well as in OfferItem, for callers that do not come through a button. Such an
    // offer is not tracked as clicked either.
    if (shopItem.cond_type == "Suggest") return;
    TravinTracking::ClickOffer(shopItem.name_code);
    ShowPopupOffer(shopItem);
}

ItemReward& OfferMgr::CreateRewardItem(Node& gridItemList) {
    return Template::Load("Prefabs/UI/Items/ItemReward").Instantiate<ItemReward>(&gridItemList);
}

void OfferMgr::Show(const OfferData& data, Node& gridItemList, bool hide_text, const ItemReward::ClickAction& onClick) {
    ShowReturnList(data, gridItemList, hide_text, onClick);
}

std::vector<ItemReward*> OfferMgr::ShowReturnList(const OfferData& data, Node& gridItemList, bool hide_text,
                                                  const ItemReward::ClickAction& onClick) {
    return ItemReward::FillGrid(gridItemList, LinesOf(data, false), hide_text, onClick);
}

std::vector<ItemReward*> OfferMgr::ShowReturnListForShow(const OfferData& data, Node& gridItemList, bool hide_text,
                                                         const ItemReward::ClickAction& onClick) {
    // Differs from ShowReturnList only in the flag that chooses how the bundle is turned into
    // lines.
    return ItemReward::FillGrid(gridItemList, LinesOf(data, true), hide_text, onClick);
}

void OfferMgr::ShowChestResult(Node& listItems, const ChestResultData& data, const ItemReward::ClickAction& callback) {
    ItemReward::FillGrid(listItems, data.ChestLines(), false, callback);
}

void OfferMgr::ShowOneItem(const OfferData& data, ItemReward& item) {
    const std::vector<ItemRewardData> lines = data.GetListItems();
    // An empty bundle leaves the cell with whatever it showed before.
    if (lines.empty()) return;
    item.SetData(lines.front());
    item.UpdateUI();
}

void OfferMgr::CheckNewVersionMessage() {
    const int version = BuildConfigs::NullableInstance()->CONFIG_VERSION;
    const std::string message =
        LanguageUtils::Find(fmt::format("msg_update_{}", version), LanguageCategory::Default).value_or("");
    // Without a text nothing is stored, so one added later for the same version can still appear.
    // A stored 120 silences versions 120 and below, while 121 shows its message.
    if (message.empty() || GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_SHOW_UPDATE_MSG) >= version) return;
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_SHOW_UPDATE_MSG, version);
    PopupMessage::Show(message, "Ok");
}

}  // namespace scoop
