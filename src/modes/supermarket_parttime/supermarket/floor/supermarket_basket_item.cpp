/*
 * Carries one basket slot through its life: SetItem fills it, PlayAnimMoveToBasket flies the
 * picture in and reports the landing through m_OnPutToCart, and PlayAnimPutOutOfBasket fades it
 * out and then frees it. The helpers at the end look for room by m_IsOccupied alone, so a slot
 * that is still fading counts as taken.
 */
#include "modes/supermarket_parttime/supermarket/floor/supermarket_basket_item.hpp"

#include "engine/render/canvas.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/text/language_utils.hpp"
#include "icecream/made/holders.hpp"
#include "modes/supermarket_parttime/supermarket/products.hpp"
#include "shell/overlay/toast.hpp"

namespace scoop {

void SupermarketBasketItem::SetItem(const SMItemSO& product) {
    itemData = &product;
    // The same product again keeps the picture from last time. This relies on namecode matching
    // what the holder contains, so ResetState clears both.
    if (namecode != product.name_code) {
        Node& view = m_ItemContainer->GetNode();
        Node* picture = ShowProduct(view, product.name_code);
        // A product without a picture still has to land.
        foodTransform = picture ? picture->Child(0) : view.AddChild("Food");
        // With the pivot at the foot, the flight's end at (0, 0) puts the foot on the slot's
        // centre.
        foodTransform->SetPivot({foodTransform->Pivot().x, 0});
        namecode = product.name_code;
    }
    itemPrice = product.BasketPrice();
    comboId.clear();
    m_IsGachaItem = false;
}

void SupermarketBasketItem::PlayAnimMoveToBasket(Vec2 start) {
    m_IsOccupied = true;
    ShowItemView();
    foodTransform->SetPosition(start);
    // The first move is in world units, so the rise of 100 is scaled: at a world scale of 0.5 it
    // is 50.
    const float lift = 100 * GetNode().WorldScale().y;
    tween::Sequence(this)
        .Append(tween::MoveY(foodTransform, start.y + lift, 0.25f))
        .Append(tween::LocalMove(foodTransform, {0, 0}, 0.5f).SetEase(Ease::InQuad))
        .OnComplete([this] {
            if (m_OnPutToCart) m_OnPutToCart(itemPrice, *this);
        });
}

void SupermarketBasketItem::PlayAnimPutOutOfBasket() {
    // Stops a flight that is still under way, which would otherwise pull the picture down while
    // this lifts it.
    tween::Kill(this);
    // From here IsInCart is false, though the slot stays occupied for the second that the fade
    // takes.
    m_IsLeaving = true;
    ShowItemView();
    tween::Sequence(this)
        .Append(tween::Fade(m_ItemContainer, 0, 1))
        .Join(tween::LocalMoveY(foodTransform, foodTransform->LocalPosition().y + 200, 1))
        .OnComplete([this] {
            m_IsOccupied = m_IsLeaving = false;
            HideItemView();
        });
}

void SupermarketBasketItem::ResetState() {
    tween::Kill(this);
    m_ItemContainer->alpha = 1;
    HideItemView();
    m_IsOccupied = m_IsLeaving = false;
    namecode.clear();
    comboId.clear();
    EmptyHolder(m_ItemContainer->GetNode());
    // The picture went with the holder's contents, so SetItem has to run before the next
    // animation.
    foodTransform = nullptr;
}

void SupermarketBasketItem::ShowItemView() {
    m_ItemContainer->alpha = 1;
    m_ItemContainer->SetActive(true);
}

void SupermarketBasketItem::HideItemView() { m_ItemContainer->SetActive(false); }

int CountFreeSlots(const BasketSlots& slots) {
    return static_cast<int>(std::ranges::count_if(slots, [](const auto& slot) { return !slot->m_IsOccupied; }));
}

SupermarketBasketItem* FirstFreeSlot(const BasketSlots& slots) {
    const auto free = std::ranges::find_if(slots, [](const auto& slot) { return !slot->m_IsOccupied; });
    return free == slots.end() ? nullptr : free->Get();
}

bool CheckRoomFor(const BasketSlots& slots, int products) {
    if (CountFreeSlots(slots) >= products) return true;
    Toast::getInstance().showToast(
        LanguageUtils::GetLocalizeString("cart_full", "Cart full", LanguageCategory::Supermarket), 2);
    return false;
}

}  // namespace scoop
