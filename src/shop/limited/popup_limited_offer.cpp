/*
 * Shows either one limited offer or the manager's whole list, and passes a press on a card to the
 * shop helper. Show stores the row, locks closing for a second and lets UpdateUI choose the layout
 * from whether there is a row. Both layouts fill their cards through Fill, which also connects the
 * buy button. A shop update hides the popup while it is open.
 */
#include "shop/limited/popup_limited_offer.hpp"

#include "engine/render/effects.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/scroll_view.hpp"
#include "foundation/application_config.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/text/language_utils.hpp"
#include "foundation/utils/node_utils.hpp"
#include "foundation/utils/time_utils.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "services/analytics/travin_tracking.hpp"
#include "shell/game_utils.hpp"
#include "shop/limited/limited_offer_mgr.hpp"
#include "shop/offers/gacha_box_item.hpp"
#include "shop/rules/shop_helper.hpp"
#include "shop/rules/shop_offer_utils.hpp"

namespace scoop {
namespace {

constexpr std::size_t kCardsInView = 3;

// Empty outside the offer's window.
std::string TimeLeftText(const DBShopItem& offer) {
    const double seconds = ShopOfferUtils::GetOfferTimeRemain(offer, DateTime::Now());
    if (seconds < 0) return "";
    return LanguageUtils::GetLocalizeShort("time_remain", LanguageCategory::Common) + ": " +
           MyUtils::FormatTimeSecondsSimple(static_cast<int>(seconds));
}

}  // namespace

void LimitedOfferItem::SetShopItem(const DBShopItem& item) {
    OfferCard::SetShopItem(item);
    GetNode().SetName("LimitedOfferItem_" + shopItem.name_code);
    GameUtils::LoadLimitedOfferItemBG(bg->GetNode(), shopItem);
    // Read only after the base call, which draws the box anew. A box with icons leaves no draw,
    // and its card stays visible.
    const auto& contents = gachaBoxItem->ResultOffer;
    SetActive(!(contents && contents->remove_ads > 0 && TravinAdUtils::CheckRemoveAds()));
}

void LimitedOfferItem::UpdateTexts() {
    const std::string& code = shopItem.name_code;
    const std::optional<std::string> name = LanguageUtils::Find(code, LanguageCategory::LimitedOffer);
    // In test mode the row's code stands on a second line, and replaces a missing name. Otherwise
    // a missing name leaves the label blank.
    txtName->SetText(ApplicationConfig::TEST_SHOP_ITEM ? name.value_or(code) + "\n" + code : name.value_or(""));
    txtMultiple->SetText(PercentText(shopItem.data.multiple));
    txtTime->SetText(TimeLeftText(shopItem));
}

void LimitedOfferItem::ClickBuy() {
    if (m_OnClickBuy) m_OnClickBuy(*this);
}

void PopupLimitedOffer::Awake() {
    // Without the claim it does not observe shop updates.
    if (!ClaimInstance()) return;
    NotificationCenter::DefaultCenter().AddObserver(GameEvent::EVENT_SHOP_UPDATE_ITEM, this,
                                                    &PopupLimitedOffer::OnShopUpdateItem);
}

void PopupLimitedOffer::Show() {
    SingletonPopup::Show();
    Show(std::nullopt);
}

void PopupLimitedOffer::Show(std::optional<DBShopItem> shopItem) {
    SetActive(true);
    m_CurShopItem = std::move(shopItem);
    m_CanClose = false;
    // Stops the timer of an earlier Show. If the popup were shown again after 0.6 seconds, that
    // timer would allow closing only 0.4 seconds into the new showing.
    StopAllRoutines();
    After(RealSeconds(1), [this] { m_CanClose = true; });
    UpdateUI();
    // Only a single offer is logged here, not the list.
    if (m_CurShopItem) TravinTracking::LogOfferShow(m_CurShopItem->name_code);
}

void PopupLimitedOffer::UpdateUI() {
    m_LayoutSingleOffer->SetActive(m_CurShopItem.has_value());
    m_LayoutListOffer->SetActive(!m_CurShopItem);
    if (!m_CurShopItem) return UpdateUIListOffer();
    Fill(*m_ItemSingleOffer, *m_CurShopItem);
}

void PopupLimitedOffer::UpdateUIListOffer() {
    auto& manager = LimitedOfferMgr::getInstance();
    manager.LoadLimitedOfferList();
    if (!manager.HasOffer()) {
        // Show has just locked closing, and RemovePopup would refuse to remove the empty popup
        // without this.
        m_CanClose = true;
        return RemovePopup();
    }

    // The references go before the nodes they point to. The empty list also starts the delays
    // below at 0 again.
    m_ListItems.clear();
    MyUtils::ClearChildren(*m_ListOfferHolder);
    std::string timeLeft;
    for (const DBShopItem& offer : manager.m_ListLimitedOffers) {
        // The list has just been ordered by soonest end, so the first card with a time gives the
        // label its text. If none has one, the label stays blank.
        if (timeLeft.empty()) timeLeft = TimeLeftText(offer);
        auto& card = m_ItemPrefab.Instantiate<LimitedOfferItem>(m_ListOfferHolder.Get());
        Fill(card, offer);
        card.GetNode().SetScale(0);
        // The size is read before the card is added, so it is the card's index. The delays are 0,
        // 0.1 and 0.2 seconds, and the third card is full size after 0.45.
        tween::Scale(card.GetNode(), 1, 0.25f).SetDelay(0.1f * static_cast<float>(m_ListItems.size()));
        m_ListItems.push_back(card);
    }
    m_LbTimeLeft->SetText(timeLeft);
    // Three cards or fewer need neither scrolling nor clipping.
    m_ScrollRect->SetEnabled(m_ListItems.size() > kCardsInView);
    m_ItemsMask->SetEnabled(m_ListItems.size() > kCardsInView);
}

void PopupLimitedOffer::Fill(LimitedOfferItem& card, const DBShopItem& offer) {
    card.SetShopItem(offer);
    // The handler reads the row from the pressed card, so it buys what that card holds at that
    // moment.
    card.m_OnClickBuy = Guard([this](LimitedOfferItem& pressed) { ClickBuy(pressed.shopItem); });
}

void PopupLimitedOffer::ClickBuy(const DBShopItem& shopItemData) { m_ShopHelper->ClickBuy(shopItemData); }

void PopupLimitedOffer::OnShopUpdateItem() {
    // The observer is added in Awake and not tied to visibility, so an update can arrive while the
    // popup is hidden.
    if (IsActive()) Hide();
}

void PopupLimitedOffer::RemovePopup() {
    if (m_CanClose) SingletonPopup::RemovePopup();
}

}  // namespace scoop
