/*
 * Runs the shopping floor, from the wiring of its shelves to the handover of a filled cart.
 * InitPanel gives the shelves, fridges and machines callbacks into this class and one shared set
 * of basket slots, so it has to run before ShowPanel resets them. A purchase for gold claims a
 * free slot, reserves its price in realPriceToBuy and starts the flight, while the shown totals
 * and the done button wait until the slot reports back through OnPutToBasket. OnClickDoneBtn then
 * copies the slots into the session's cart and moves the popup on to the pay counter.
 */
#include "modes/supermarket_parttime/supermarket/floor/supermarket_main_panel.hpp"

#include "content/game_data_manager.hpp"
#include "data/db_helper.hpp"
#include "data/user_data.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/text.hpp"
#include "engine/rig/rig.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_view.hpp"
#include "foundation/in_game_manager.hpp"
#include "icecream/request/recommend_supermarket_object.hpp"
#include "live/figures/character_avatar.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_frigde.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_machines.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_store_item.hpp"
#include "modes/supermarket_parttime/supermarket/offers/supermarket_sale_combo_shelf.hpp"
#include "modes/supermarket_parttime/supermarket/popup_supermarket.hpp"
#include "modes/supermarket_parttime/supermarket/products.hpp"
#include "modes/supermarket_parttime/supermarket/supermarket_tracking.hpp"
#include "services/analytics/game_tracking.hpp"
#include "shell/prompts/popup_not_enough_gold.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

constexpr char kDoneHintKey[] = "show_first_hand_tut_sm";
constexpr char kProductHintKey[] = "show_first_hand_tut_sm_item";

}  // namespace

// Call this once: it appends to m_ListSupermarketItem, so a second call would list the same shelf
// items twice.
void SupermarketMainPanel::InitPanel() {
    // Whatever is given these lies below the floor, and so cannot outlive it.
    const auto buy = std::bind_front(&SupermarketMainPanel::CheckCanBuy, this);
    for (SupermarketStoreItem* item : GetNode().GetAllInChildren<SupermarketStoreItem>()) {
        // An item that needs an advertisement gets two handlers, one that picks the slot before
        // the video and one that fills it afterwards. The others go through CheckCanBuy and are
        // paid for in gold.
        if (item->m_SMItemData->need_watch_ads) {
            item->checkCanBuyAds = std::bind_front(&SupermarketMainPanel::CheckCanWatchAds, this);
            item->onBuyAds = std::bind_front(&SupermarketMainPanel::CheckCanBuyAds, this);
        } else {
            item->onClickItem = buy;
        }
        item->m_OnCheckRefill = std::bind_front(&SupermarketMainPanel::CheckRefill, this);
        m_ListSupermarketItem.push_back(item);
    }
    for (const auto& slot : m_ItemToBuyObject)
        slot->m_OnPutToCart = std::bind_front(&SupermarketMainPanel::OnPutToBasket, this);

    m_IceCreamFridge->SetCheckCanBuy(buy).Initialize();
    m_CakeFridge->SetCheckCanBuy(buy).Initialize();
    m_Crane->SetItemToBuyObject(m_ItemToBuyObject).Initialize();
    m_GachaMachine->SetItemToBuyObject(m_ItemToBuyObject).Initialize();
    m_SaleComboShelf->SetOnClickItemHandler(buy)
        .SetAdHandlers(std::bind_front(&SupermarketMainPanel::CheckCanWatchAds, this),
                       std::bind_front(&SupermarketMainPanel::CheckCanBuyAds, this))
        .SetItemToBuyObject(m_ItemToBuyObject)
        .SetRegisterSaleItemHandler(std::bind_front(&SupermarketMainPanel::RegisterSaleItem, this))
        .Initialize();
    // A flag raised before this point is dropped, so the next ResetPanel sets up the fridges'
    // items again only if the flag is raised after this.
    InGameManager::HAVE_NEW_RECIPE = false;
}

void SupermarketMainPanel::ShowPanel() {
    SetActive(true);
    ResetPanel();
}

void SupermarketMainPanel::ResetPanel() {
    // Glide lowers this flag at its very end. If StopAllRoutines cuts a glide short the flag would
    // stay up, and OnScroll would ignore scrolling from then on.
    isQuickScrolling = false;
    StopAllRoutines();
    // Discounts are keyed by slot, and the slots are reused on the next visit, so a leftover entry
    // would lower a price there.
    m_SaleItemDiscounts.clear();
    for (const auto& item : m_ListSupermarketItem) item->ResetItem();
    m_RecommendPanel->HidePanelImmediate();
    GameDataManager::getInstance().GenerateRecommendSMData();
    m_IceCreamFridge->ResetFridge();
    m_CakeFridge->ResetFridge();
    m_Crane->ResetCrane();
    m_GachaMachine->ResetCrane();
    m_SaleComboShelf->ResetShelf();
    ResetBasket();

    shopScroll->StopMovement();
    shopScroll->SetNormalizedPosition(0);
    currentIndex = 0;
    CheckInteractable();
    timeStartStep = Time::Now();

    // The exchange reads and lowers the flag in one step, so one new recipe sets up the fridges'
    // items once.
    if (std::exchange(InGameManager::HAVE_NEW_RECIPE, false)) {
        m_IceCreamFridge->SetupTodayShopItems();
        m_CakeFridge->SetupTodayShopItems();
    }
    ResetHints();
}

void SupermarketMainPanel::ResetBasket() {
    for (const auto& slot : m_ItemToBuyObject) slot->ResetState();
    itemToBuy = priceToBuy = realPriceToBuy = 0;
    ShowTotals();
    m_ItemPutOrder.clear();
    m_BtnDone->SetInteractable(false);
    m_NotiDoneBtn->ClearTracks();
    m_NotiDoneBtn->SetAnimation(0, "idle", true);
    // This has to match the idle animation started above, because ApplyDoneRule changes the
    // animation only when this value changes.
    isNotifying = false;
    m_BasketObject->SetLocalPosition({0, m_BasketObject->LocalPosition().y});
}

void SupermarketMainPanel::ResetHints() {
    showFirstHandTut = UserData::GetDataInt(kDoneHintKey) == 0;
    showFirstHandTutItemSM = UserData::GetDataInt(kProductHintKey) == 0 && DBHelper::Progress().game_start_count < 2;
    m_FirstHandTut->SetActive(false);
    m_FirstHandTutItemSM->SetActive(showFirstHandTut);
    // The keys are stored as soon as the hints are armed, not when they are followed. The members
    // stay true for this visit, while the next reset reads 1 and leaves the hints off.
    if (showFirstHandTut) UserData::SetDataInt(kDoneHintKey, 1);
    if (showFirstHandTutItemSM) UserData::SetDataInt(kProductHintKey, 1);
}

void SupermarketMainPanel::ShowRecommendOrder() {
    if (GameDataManager::getInstance().m_RecommendSMData.have_order)
        After(Seconds(1), [this] { m_RecommendPanel->ShowPanel(false); });
}

void SupermarketMainPanel::OnClickPhone() { m_PhoneAvatar->PlayRandomEmote(); }

bool SupermarketMainPanel::CheckCanBuy(const std::string& namecode, Vec2 position) {
    // The room check comes first because the result of FirstFreeSlot is dereferenced below without
    // a test.
    if (!CheckRoomFor(m_ItemToBuyObject, 1)) return false;
    const SMItemSO* product = FindProduct(namecode);
    if (!DBHelper::GetGameData() || !product) return false;

    SupermarketBasketItem& slot = *FirstFreeSlot(m_ItemToBuyObject);
    const int price = ConsumeDiscount(namecode, slot, product->ListPrice());
    if (!CheckCanAfford(price)) return false;

    slot.SetItem(*product);
    slot.itemPrice = price;
    slot.PlayAnimMoveToBasket(position);
    // The price is reserved before the product lands, so quick taps cannot overspend. With 100
    // gold and a product of 60 still in flight, one of 50 is refused because 110 exceeds 100.
    realPriceToBuy += price;
    if (std::exchange(showFirstHandTutItemSM, false)) m_FirstHandTutItemSM->SetActive(false);
    return true;
}

SupermarketBasketItem* SupermarketMainPanel::CheckCanWatchAds() {
    // The caller keeps this slot while the video plays and hands it back to CheckCanBuyAds. Null
    // means there is no room, and no video should start.
    return CheckRoomFor(m_ItemToBuyObject, 1) ? FirstFreeSlot(m_ItemToBuyObject) : nullptr;
}

bool SupermarketMainPanel::CheckCanBuyAds(const std::string& namecode, Vec2 position, SupermarketBasketItem& freeSlot) {
    const SMItemSO* product = FindProduct(namecode);
    if (!product) return false;
    freeSlot.SetItem(*product);
    // The price is read back from the slot after SetItem, lowered by a registered discount if
    // there is one, and stored again.
    freeSlot.itemPrice = ConsumeDiscount(namecode, freeSlot, freeSlot.itemPrice);
    freeSlot.PlayAnimMoveToBasket(position);
    return true;
}

bool SupermarketMainPanel::CheckCanAfford(int price) const {
    // Gold that exactly equals the sum is enough.
    if (DBHelper::GameData().gold >= realPriceToBuy + price) return true;
    PopupNotEnoughGold::getInstance().Show();
    return false;
}

void SupermarketMainPanel::CheckRefill(SupermarketStoreItem& item) {
    auto alike = m_ListSupermarketItem;
    // Works on a copy, since the erase would otherwise shrink the floor's own list. Shelves with
    // the same product refill together: if one of two is sold out and the other still has a unit,
    // neither is reset until that unit is gone.
    std::erase_if(alike, [&](const auto& other) { return other->namecode != item.namecode; });
    if (std::ranges::any_of(alike, [](const auto& other) { return other->CheckInStock(); })) return;
    for (const auto& other : alike) other->ResetItem();
}

void SupermarketMainPanel::RegisterSaleItem(const std::string& nameCode, float discountPercent) {
    const SupermarketBasketItem* slot = FirstFreeSlot(m_ItemToBuyObject);
    // Registering the same product again while the same slot is free replaces the percentage. With
    // a full basket or an empty name nothing is stored.
    if (!nameCode.empty() && slot) m_SaleItemDiscounts[{nameCode, slot}] = discountPercent;
}

void SupermarketMainPanel::ClearComboItemDiscount(const std::string& nameCode) {
    std::erase_if(m_SaleItemDiscounts, [&](const auto& entry) { return entry.first.first == nameCode; });
}

int SupermarketMainPanel::ConsumeDiscount(const std::string& namecode, const SupermarketBasketItem& slot, int price) {
    // Extracting removes the entry, so a discount counts once. The same product going into a
    // different slot does not match the key and keeps the full price.
    const auto discount = m_SaleItemDiscounts.extract({namecode, &slot});
    return discount ? SMItemSO::DiscountedPrice(price, discount.mapped()) : price;
}

void SupermarketMainPanel::OnPutToBasket(int price, SupermarketBasketItem& item) {
    ++itemToBuy;
    priceToBuy += price;
    ShowTotals();
    m_ItemPutOrder.push_back(item);
    ApplyDoneRule();
    SoundConfig::getInstance().PlaySoundPickUpItemShop();
    InGameManager::VibrateDevice_Pop();
    // The count doubles as the step value, so landings one to three are tracked. Taking a product
    // out and adding another can report the same step again.
    if (itemToBuy <= kFewestProducts) {
        const auto step = static_cast<Tracking_SupermarketStep>(itemToBuy);
        GameTracking::Track_PlayedJourneyStep(EnumName(step));
        SupermarketTracking::TrackFunnel(step);
    }
    m_BasketAnimation->SetAnimation(0, m_AddToCartAnimation, false);
}

void SupermarketMainPanel::OnClickBasket() {
    m_BasketAnimation->SetAnimation(0, m_AddToCartAnimation, false);
    if (m_ItemPutOrder.empty()) return;
    m_ItemPutOrder.back()->PlayAnimPutOutOfBasket();
    m_ItemPutOrder.pop_back();
    ApplyDoneRule();

    --itemToBuy;
    // Both sums are rebuilt from the slots instead of being reduced. If 30, 40 and 20 have landed,
    // removing the 20 leaves priceToBuy at 70, while realPriceToBuy adds up the slots that still
    // report being in the cart.
    priceToBuy = realPriceToBuy = 0;
    for (const auto& slot : m_ItemPutOrder) priceToBuy += slot->itemPrice;
    for (const auto& slot : m_ItemToBuyObject) realPriceToBuy += slot->IsInCart() ? slot->itemPrice : 0;
    ShowTotals();
}

void SupermarketMainPanel::ShowTotals() {
    m_TextCountItem->SetText(fmt::format("{}/{}", itemToBuy, m_ItemToBuyObject.size()));
    m_TextCountPrice->SetText(std::to_string(priceToBuy));
}

void SupermarketMainPanel::ApplyDoneRule() {
    // Reads the landing order, so callers must change m_ItemPutOrder before calling this.
    const bool enough = m_ItemPutOrder.size() >= kFewestProducts;
    m_BtnDone->SetInteractable(enough);
    m_FirstHandTut->SetActive(enough && showFirstHandTut);
    // The animation restarts only when the threshold is crossed. Going from two products to three
    // switches to "noti", and a fourth leaves that loop running undisturbed.
    if (std::exchange(isNotifying, enough) == enough) return;
    m_NotiDoneBtn->ClearTracks();
    m_NotiDoneBtn->SetAnimation(0, enough ? "noti" : "idle", true);
}

void SupermarketMainPanel::OnClickDoneBtn() {
    if (m_ItemPutOrder.empty()) return;
    std::vector<SupermarketBuyData>& cart = GameDataManager::getInstance().m_SupermarketCartItem;
    cart.clear();
    int total = 0;
    // The cart follows the order of the slots, not the order of landing. The live later lays out
    // its foods in this same order.
    for (const auto& slot : m_ItemToBuyObject) {
        if (!slot->IsInCart()) continue;
        if (slot->namecode.empty()) return;
        cart.push_back({slot->namecode, slot->itemPrice, slot->m_IsGachaItem, slot->comboId});
        total += slot->itemPrice;
    }
    SupermarketTracking::TrackCart(total, false);
    m_ParentPopup->ToPayCounter();
    SupermarketTracking::TrackStreamStep(2, Time::Now() - timeStartStep);
    SupermarketTracking::TrackFunnel(Tracking_SupermarketStep::Shopping);
    GameTracking::Track_PlayedJourneyStep("Shopping");
}

}  // namespace scoop
