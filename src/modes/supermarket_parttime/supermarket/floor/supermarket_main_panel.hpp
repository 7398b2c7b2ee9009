#pragma once

#include <map>

#include "engine/core/named_enum.hpp"
#include "engine/input/pointer.hpp"
#include "engine/tween/tween.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_basket_item.hpp"

namespace scoop {

class Button;
class CharacterAvatar;
class PopupSupermarket;
class RecommendSupermarketObject;
class Rig;
class ScrollView;
class SupermarketCrane;
class SupermarketFrigde;
class SupermarketGachaMachine;
class SupermarketSaleComboShelf;
class SupermarketStoreItem;
class Text;

NAMED_ENUM(SupermarketShelfType, None, NewArrival, FastFood, Noodle, Bakery, LuckyDessert, IceCreamFridge, CakeFridge,
           GiftBox, PremiumShelf, SaleOffShelf);

// A section of the floor, and the scroll position that centres it.
struct SupermarketCategoryPosData {
    Ref<Node> rectTransform;
    float focusedPos = 0;
};

// The shopping floor: a row of shelves, machines and fridges that fill one basket. It takes no gold itself, and only
// accepts a product for gold that the player can pay for together with the rest of the basket.
class SupermarketMainPanel : public Component {
public:
    static constexpr int kFewestProducts = 3;

    Ref<PopupSupermarket> m_ParentPopup;
    Ref<Text> m_TextCountItem, m_TextCountPrice;
    Ref<ScrollView> shopScroll;
    // These two count what has landed; realPriceToBuy also what is on its way.
    int itemToBuy = 0;
    int priceToBuy = 0;
    int realPriceToBuy = 0;
    BasketSlots m_ItemToBuyObject;
    Ref<Rig> m_BasketAnimation;
    Ref<Node> m_BasketObject;
    std::string m_AddToCartAnimation = "put";
    Ref<Node> basketMaxPos, basketMinPos;
    // Grey while it is not interactable.
    Ref<Button> m_BtnDone;
    Ref<SupermarketFrigde> m_IceCreamFridge, m_CakeFridge;
    Ref<SupermarketCrane> m_Crane;
    Ref<SupermarketGachaMachine> m_GachaMachine;
    Ref<SupermarketSaleComboShelf> m_SaleComboShelf;
    Ref<Node> m_PremiumShelfTransform;
    Ref<CharacterAvatar> m_PhoneAvatar;
    Ref<RecommendSupermarketObject> m_RecommendPanel;
    Ref<Button> m_NextBtn, m_PrevBtn;
    Ref<Node> m_NextImg, m_PrevImg;
    std::vector<Ref<Node>> shelves;
    Ref<Rig> m_NotiDoneBtn;
    Ref<Node> m_FirstHandTut, m_FirstHandTutItemSM;
    int currentIndex = 0;

    void InitPanel();
    void ShowPanel();
    void HidePanel() { SetActive(false); }
    void ResetPanel();
    void ShowRecommendOrder();
    void OnClickPhone();

    // Buying.
    bool CheckCanBuy(const std::string& namecode, Vec2 position);
    SupermarketBasketItem* CheckCanWatchAds();
    bool CheckCanBuyAds(const std::string& namecode, Vec2 position, SupermarketBasketItem& freeSlot);
    // Tells the player when the gold does not cover that much on top of the basket.
    bool CheckCanAfford(int price) const;
    void CheckRefill(SupermarketStoreItem& item);
    void OnPutToBasket(int price, SupermarketBasketItem& item);
    // Takes the product that landed last out again.
    void OnClickBasket();
    void OnClickDoneBtn();

    // A discount is for the next purchase of that product into the slot that is the first free one now.
    void RegisterSaleItem(const std::string& nameCode, float discountPercent);
    void RegisterComboItemDiscount(const std::string& nameCode, float discountPercent) {
        RegisterSaleItem(nameCode, discountPercent);
    }
    void ClearComboItemDiscount(const std::string& nameCode);
    // For a combo, which prices and fills its own slots.
    void AddToRealPrice(int price) { realPriceToBuy += price; }

    // Walking along the floor. The four plain shelves cannot be asked for by kind.
    void ScrollToShelf(SupermarketShelfType shelfType);
    void ScrollToShelf(Ref<Node> section);
    void ScrollToIndex(int index);
    void OnClickNext();
    void OnClickPrev();
    void OnScroll(float position);
    int GetNearestCategoryIndex();
    void CheckInteractable();
    void InitShelfPos();
    // The basket swings along with a drag.
    void OnPointerDown(const PointerEvent& event) { lastTouchPos = event.position; }
    void OnDrag(const PointerEvent& event);

    void Start() override;
    void OnScreenResize() override { posDatas.clear(); }

private:
    void ResetBasket();
    void ResetHints();
    int ConsumeDiscount(const std::string& namecode, const SupermarketBasketItem& slot, int price);
    void ShowTotals();
    void ApplyDoneRule();
    Routine Glide(Ref<Node> section);

    std::vector<Ref<SupermarketStoreItem>> m_ListSupermarketItem;
    std::map<std::pair<std::string, const SupermarketBasketItem*>, float> m_SaleItemDiscounts;
    BasketSlots m_ItemPutOrder;
    Vec2 lastTouchPos{0};
    Tween m_NextTween, m_PrevTween;
    std::vector<SupermarketCategoryPosData> posDatas;
    bool isQuickScrolling = false;
    float timeStartStep = 0;
    bool isNotifying = false;
    bool showFirstHandTut = false;
    bool showFirstHandTutItemSM = false;
};

}  // namespace scoop
