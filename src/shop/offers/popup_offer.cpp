/*
 * Shows one offer, sends its purchase to a ShopHelper and closes when the shop announces that the
 * offer's row has changed. Show stores the callbacks and the row, fills the view and starts the
 * delay before closing is allowed. ClickBuy reports nothing back directly: the result arrives as
 * EVENT_SHOP_UPDATE_ITEM, which OnShopUpdateItem matches by name code. All closing goes through
 * Hide, which m_CanClose guards.
 */
#include "shop/offers/popup_offer.hpp"

#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "foundation/notifications/game_event.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "foundation/text/language_utils.hpp"
#include "services/analytics/travin_tracking.hpp"
#include "shell/dialogs/popup_message.hpp"
#include "shell/effects/anim_show_ui.hpp"
#include "shell/game_utils.hpp"
#include "shop/offers/gacha_box_item.hpp"
#include "shop/offers/offer_card.hpp"
#include "shop/rules/shop_helper.hpp"
#include "shop/rules/shop_utils.hpp"

namespace scoop {

void PopupOffer::Awake() {
    // An instance that fails the claim returns before it subscribes, so an update is not handled
    // twice.
    if (!ClaimInstance()) return;
    NotificationCenter::DefaultCenter().AddObserver(GameEvent::EVENT_SHOP_UPDATE_ITEM, this,
                                                    &PopupOffer::OnShopUpdateItem);
}

void PopupOffer::Show(std::optional<DBShopItem> item, bool ingame, Action onBuyOffer, Action onCloseOffer) {
    m_OnBuyOffer = std::move(onBuyOffer);
    m_OnCloseOffer = std::move(onCloseOffer);
    // With no item this is true, so the Hide on the next line passes its guard and runs the close
    // callback just stored. With an item it locks closing until the timer below.
    m_CanClose = !item;
    if (!item) return Hide();

    Show();
    shopItem = std::move(*item);
    m_IsIngame = ingame;
    UpdateUI();
    TravinTracking::LogOfferShow(shopItem.name_code);
    m_AnimShow->StartAnim();
    if (auto* appearance = m_BtnClose->Get<AnimShowUI_Static>()) appearance->StartAnim();
    // Drops the timer of an earlier Show. Otherwise an offer shown again after 0.6 seconds could
    // be closed 0.4 seconds later. It has to come before the new timer starts.
    StopAllRoutines();
    After(RealSeconds(1), [this] { m_CanClose = true; });
}

void PopupOffer::UpdateUI() {
    // The name code is the stem of three text keys: "party_pack", "party_pack_desc" and
    // "party_pack_desc_2".
    const auto text = [this](const char* ending) {
        return LanguageUtils::GetLocalizeShort(shopItem.name_code + ending, LanguageCategory::Shop);
    };
    txtTitle->SetText(text(""));
    txtDesc1->SetText(text("_desc"));
    txtDesc2->SetText(text("_desc_2"));
    txtMultiple->SetText(OfferCard::PercentText(shopItem.data.multiple));
    m_EndOfTrialText->SetActive(m_IsIngame);
    gachaBoxItem->ShowGachaBox(shopItem.box);
    GameUtils::LoadHomeOfferItemBG(bg->GetNode(), shopItem);
    ShowAnimation();
    const ShopSaleStatus status = ShopUtils::GetChestStatus(shopItem);
    price.Show(status.price_unit, status.price);
}

void PopupOffer::ShowAnimation() {
    const std::string& name = shopItem.name_code;
    const Template animation =
        GameUtils::StaysInFolder(name) ? Template::Find("Prefabs/UI/Offer/AnimOffer/Anim_" + name) : Template();
    // An animation left from an earlier offer is shown again if its name fits and is otherwise
    // hidden. It is destroyed only when another one replaces it, so an offer without an animation
    // just leaves it hidden.
    if (m_AnimOffer) m_AnimOffer->SetActive(animation && m_AnimOffer->Name() == animation.Name());
    if (!animation || (m_AnimOffer && m_AnimOffer->IsActiveSelf())) return;
    if (m_AnimOffer) m_AnimOffer->Destroy();
    m_AnimOffer = animation.Instantiate(&bg->GetNode());
}

void PopupOffer::ClickBuy() { shopHelper->ClickBuy(shopItem, m_IsIngame); }

void PopupOffer::OnShopUpdateItem(const NotificationData& data) {
    // The event is posted for any row, so others are ignored. For a home offer it also comes after
    // a refused or cancelled purchase, and then closes the popup too.
    if (!IsActive() || data.Get<std::string>(ShopHelper::kNameCode) != shopItem.name_code) return;
    if (m_IsIngame) {
        // Emptied so that the Hide below does not run it: a purchase inside play ends with
        // m_OnBuyOffer alone.
        m_OnCloseOffer = {};
        PopupMessage::Show(LanguageUtils::GetPurchaseSuccessMsg(), "", "OK", m_OnBuyOffer);
    }
    m_CanClose = true;
    Hide();
}

void PopupOffer::Hide() {
    if (!m_CanClose) return;
    SingletonPopup::Hide();
    // The field is emptied before the call, so a callback that hides the popup again does not run
    // twice, and one that shows a new offer keeps its new callback.
    if (const Action onClose = std::exchange(m_OnCloseOffer, {})) RunCallback("an offer's close callback", onClose);
}

}  // namespace scoop
