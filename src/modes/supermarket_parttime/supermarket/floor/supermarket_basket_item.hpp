#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {

class CanvasGroup;
struct SMItemSO;

// One slot of the basket. It is occupied from the moment that a product sets off toward it until a product that was
// taken out again has faded away.
class SupermarketBasketItem : public Component {
public:
    Ref<CanvasGroup> m_ItemContainer;
    std::string namecode;
    std::string comboId;
    // With the price, when the product has landed.
    std::function<void(int, SupermarketBasketItem&)> m_OnPutToCart;
    const SMItemSO* itemData = nullptr;
    int itemPrice = 0;
    Ref<Node> foodTransform;
    bool m_IsOccupied = false;
    bool m_IsGachaItem = false;

    bool isPartOfCombo() const { return !comboId.empty(); }
    // Whether the player is going to pay for what it holds.
    bool IsInCart() const { return m_IsOccupied && !m_IsLeaving; }

    // As a single product at its basket price; the caller marks a discount, a combo or a gift box afterwards.
    void SetItem(const SMItemSO& product);
    void PlayAnimMoveToBasket(Vec2 start);
    void PlayAnimPutOutOfBasket();
    void ResetState();
    void SetOccupy(bool occupied) { m_IsOccupied = occupied; }
    void ShowItemView();
    void HideItemView();

private:
    bool m_IsLeaving = false;
};

using BasketSlots = std::vector<Ref<SupermarketBasketItem>>;

int CountFreeSlots(const BasketSlots& slots);
// Null when the basket is full.
SupermarketBasketItem* FirstFreeSlot(const BasketSlots& slots);
// Tells the player when there are not that many free slots.
bool CheckRoomFor(const BasketSlots& slots, int products);

// Buys the product for gold and flies it from that screen position into the basket; true when it is accepted.
using ClickSupermarketStoreItem = std::function<bool(const std::string&, Vec2)>;
// The first free slot, or null after telling the player that the cart is full.
using CheckFreeSlotSupermarketStoreItem = std::function<SupermarketBasketItem*()>;
// Puts a product that an advertisement has paid for into that slot; true when it is accepted.
using CheckCanBuyAdsSupermarketStoreItem = std::function<bool(const std::string&, Vec2, SupermarketBasketItem&)>;

}  // namespace scoop
