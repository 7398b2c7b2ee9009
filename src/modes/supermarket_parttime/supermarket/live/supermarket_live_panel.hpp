#pragma once

#include <vector>

#include "engine/core/task.hpp"
#include "live/session/mukbang_live.hpp"

namespace scoop {

class BaseSMLiveItem;
class PopupSupermarket;
class RecommendSupermarketObject;
struct SupermarketBuyData;

// The live in which the streamer eats the paid cart, gift boxes included. When nothing is left it opens the end popup,
// and closes the supermarket with that popup's reward.
class SupermarketLivePanel : public MukbangLive {
public:
    Ref<PopupSupermarket> m_ParentPopup;
    // A food's m_Index is the number of its place, from 1; an entry that cannot be shown leaves its place empty.
    std::vector<Ref<BaseSMLiveItem>> m_ListFoodLive;
    std::vector<Ref<Node>> m_Container;
    Ref<RecommendSupermarketObject> m_RecommendPanel;

    void StartMukbang();
    void OnBeginSpooning(int foodIndex);
    void OnDraggingSpoon();
    void OnEndSpooning() { Release(); }
    // The box shows what is in it, and then leaves that on the table.
    void OnOpenGachaBox(int itemIndex, Node& container);
    void OnGachaBoxDone(int itemIndex);
    void Eat();

    void Awake() override;

private:
    void ResetData() override;
    void TakeBite() override { Eat(); }

    // Says whether there is a customer's order and the cart fulfils it.
    static bool CheckOrder();
    void LayOutCart();
    // Each gives the bites that it has put on the table.
    int LayOutFood(const SupermarketBuyData& entry, int index);
    int LayOutGiftBox(const SupermarketBuyData& entry, int index);
    void ConnectFood(SupermarketMukbangItem& food, int index);
    Ref<BaseSMLiveItem>* FindEntry(int index);
    SupermarketMukbangItem* FindFood(int index);

    Routine ICompleteRequest();
    void FinishIfAllEaten();
    Routine DoneEatAll();
    Task<> ShowDoneScreen();

    Ref<SupermarketMukbangItem> m_CurrentFoodItem;
    int foodAte = 0;
};

}  // namespace scoop
