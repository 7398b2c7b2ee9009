/*
 * Plays the live in which the bought cart is eaten. StartMukbang turns the cart entries into foods
 * and gift boxes, and their summed bites set the length of the progress bar. Entries are found by
 * a one-based index that also fixes their place, and an opened box is replaced in the list by its
 * content under the same index. Pointer events select the current food, Eat takes bites from it,
 * and once everything is eaten the closing screen follows.
 */
#include "modes/supermarket_parttime/supermarket/live/supermarket_live_panel.hpp"

#include "content/game_data_manager.hpp"
#include "content/game_resource_manager.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "foundation/in_game_manager.hpp"
#include "icecream/made/holders.hpp"
#include "icecream/making/progress_steps.hpp"
#include "icecream/request/recommend_supermarket_object.hpp"
#include "live/ending/popup_end_live_supermarket.hpp"
#include "live/food/food_look.hpp"
#include "live/food/gacha_supermarket_item.hpp"
#include "live/food/supermarket_mukbang_item.hpp"
#include "live/session/live_tracking.hpp"
#include "modes/supermarket_parttime/supermarket/popup_supermarket.hpp"
#include "services/analytics/game_tracking.hpp"

namespace scoop {
namespace {

constexpr int kTrackedFoods = 3;
constexpr float kFirstDonationWait = 2;
constexpr float kFirstDonationWaitAfterOrder = 6;

void PutOn(Node& place, Node& food) {
    food.SetParent(&place);
    food.SetLocalPosition({0, 0});
    food.SetScale(1);
}

}  // namespace

void SupermarketLivePanel::Awake() {
    MukbangLive::Awake();
    ReadDonationSettings("supermarket_donate", "donate_repeat_time_supermarket", "max_donate_time_supermarket");
    // Drops the fraction, so a setting of 7.9 becomes 7.
    donateRepeatTime = std::trunc(donateRepeatTime);
    m_RecommendPanel->m_OnReceiveReward.Set(this, &SupermarketLivePanel::OnReceiveReward);
}

void SupermarketLivePanel::ResetData() {
    MukbangLive::ResetData();
    foodAte = 0;
    m_RecommendPanel->HidePanelImmediate();
}

void SupermarketLivePanel::StartMukbang() {
    BeginLive();
    const bool orderFulfilled = CheckOrder();
    LayOutCart();
    TakeScreenShot(false);
    if (orderFulfilled) StartRoutine(ICompleteRequest());
    // After a fulfilled order the first donation waits 6 seconds instead of 2, because
    // ICompleteRequest opens the request panel at 2 seconds.
    StartAudience(orderFulfilled ? kFirstDonationWaitAfterOrder : kFirstDonationWait);
    if (!m_ListFoodLive.empty()) ShowHint(Random::Pick(m_ListFoodLive)->GetNode());

    TrackLiveStep(GameEnums::LiveLocation::Supermarket, LiveStep::BeginLive);
    GameTracking::Track_PlayedJourneyStep("BeginLive_SM");
    InGameManager::TIME_BEGIN_MUKBANG = Time::Now();
    // Covers a cart from which nothing could be laid out, where no bite would ever trigger the
    // end.
    FinishIfAllEaten();
}

bool SupermarketLivePanel::CheckOrder() {
    GameDataManager& session = GameDataManager::getInstance();
    RecommendSupermarketModel& order = session.m_RecommendSMData;
    // One matching product is enough, and the result is written back into the session's order as
    // well as returned.
    order.isFulfilled = order.have_order && std::ranges::count(session.m_SupermarketCartItem, order.item_recommend,
                                                               &SupermarketBuyData::namecode) > 0;
    return order.isFulfilled;
}

Routine SupermarketLivePanel::ICompleteRequest() {
    co_await Seconds(2);
    m_RecommendPanel->ShowPanel(true);
}

void SupermarketLivePanel::LayOutCart() {
    m_ListFoodLive.clear();
    for (const Ref<Node>& place : m_Container) EmptyHolder(*place);

    int index = 0;
    int bites = 0;
    // The index advances for an entry that cannot be shown too, so its place stays empty and the
    // later entries keep theirs. Such an entry adds no bites.
    for (const SupermarketBuyData& entry : GameDataManager::getInstance().m_SupermarketCartItem)
        bites += entry.is_gacha_box ? LayOutGiftBox(entry, ++index) : LayOutFood(entry, ++index);
    m_MukbangProgress->SetMaxStep(bites);
    m_MukbangProgress->SetSteps(0);
}

int SupermarketLivePanel::LayOutFood(const SupermarketBuyData& entry, int index) {
    const Template view = GameResourceManager::GetSupermarketMukbangItem(entry.namecode);
    if (!view) return 0;
    auto& food = view.Instantiate<SupermarketMukbangItem>();
    // Indexes start at 1 and places at 0, so the third entry goes to m_Container.at(2). More
    // entries than places would make at() throw.
    PutOn(*m_Container.at(index - 1), food.GetNode());
    ConnectFood(food, index);
    food.SetCursorLayer(CursorLayer());
    food.ResetFood();
    m_ListFoodLive.push_back(food);
    return food.BiteCount();
}

int SupermarketLivePanel::LayOutGiftBox(const SupermarketBuyData& entry, int index) {
    const Template view = GameResourceManager::GetGachaBoxSMItem(entry.namecode);
    // The content is drawn while the cart is laid out, not when the box is opened, because its
    // bites must already count towards the progress bar.
    const SMItemSO* gift = GameDataManager::GetRandomGachaMukbangItem();
    const Template content = gift ? GameResourceManager::GetSupermarketMukbangItem(gift->name_code) : Template();
    if (!view || !content) return 0;

    auto& box = view.Instantiate<GachaSupermarketItem>();
    PutOn(*m_Container.at(index - 1), box.GetNode());
    box.ResetData();
    box.m_Index = index;
    box.m_GachaItem = content;
    box.m_OnOpenGachaBox.Set(this, &SupermarketLivePanel::OnOpenGachaBox);
    box.m_OnDoneOpen.Set(this, &SupermarketLivePanel::OnGachaBoxDone);
    m_ListFoodLive.push_back(box);
    // Read from the look because the food itself is not created until the box opens.
    return FoodLook::Find(gift->name_code)->BiteCount();
}

void SupermarketLivePanel::ConnectFood(SupermarketMukbangItem& food, int index) {
    food.m_Index = index;
    food.onPointerDownFood.Set(this, [this](const PointerEvent&, int foodIndex) { OnBeginSpooning(foodIndex); });
    food.onDragSpoon.Set(this, [this](const PointerEvent&) { OnDraggingSpoon(); });
    food.onPointerUpFood.Set(this, [this](const PointerEvent&) { OnEndSpooning(); });
}

Ref<BaseSMLiveItem>* SupermarketLivePanel::FindEntry(int index) {
    const auto entry =
        std::ranges::find_if(m_ListFoodLive, [index](const auto& food) { return food->m_Index == index; });
    // The pointer leads into m_ListFoodLive, so OnOpenGachaBox can replace the entry in place. It
    // is valid only until the list changes size.
    return entry == m_ListFoodLive.end() ? nullptr : &*entry;
}

SupermarketMukbangItem* SupermarketLivePanel::FindFood(int index) {
    const Ref<BaseSMLiveItem>* entry = FindEntry(index);
    // An unopened gift box fails the cast and yields null just like an unknown index, so it cannot
    // be picked up as food.
    return entry ? dynamic_cast<SupermarketMukbangItem*>(entry->Get()) : nullptr;
}

void SupermarketLivePanel::OnOpenGachaBox(int itemIndex, Node& container) {
    Ref<BaseSMLiveItem>* entry = FindEntry(itemIndex);
    const auto* box = entry ? dynamic_cast<GachaSupermarketItem*>(entry->Get()) : nullptr;
    if (!box || !box->m_GachaItem) return;

    auto& food = box->m_GachaItem.Instantiate<SupermarketMukbangItem>();
    PutOn(container, food.GetNode());
    food.ResetFood();
    // Set after ResetFood so that the reset cannot undo it. The food stays locked while it is
    // still inside the box.
    food.m_CanEat = false;
    ConnectFood(food, itemIndex);
    *entry = food;
}

void SupermarketLivePanel::OnGachaBoxDone(int itemIndex) {
    SupermarketMukbangItem* food = FindFood(itemIndex);
    if (!food) return;
    // Moves the food from the box's container to the place on the table that belongs to its index,
    // and then resets it once more for eating.
    PutOn(*m_Container.at(itemIndex - 1), food->GetNode());
    food->SetCursorLayer(CursorLayer());
    food->ResetFood();
}

void SupermarketLivePanel::OnBeginSpooning(int foodIndex) {
    m_CurrentFoodItem = FindFood(foodIndex);
    // A null result also clears the food held before, which makes OnDraggingSpoon and Eat do
    // nothing.
    if (!m_CurrentFoodItem) return;
    BeginHolding(m_CurrentFoodItem->GetNode());
    PlayPickUp();
}

void SupermarketLivePanel::OnDraggingSpoon() {
    if (m_IsSpooning && m_HaveFood && m_CurrentFoodItem) FollowFood(*m_CurrentFoodItem->m_SpoonRect);
}

void SupermarketLivePanel::Eat() {
    if (!m_CurrentFoodItem) return;
    BiteFood(*m_CurrentFoodItem);
    m_MukbangProgress->SetSteps(++bite);
    GameTracking::Track_LiveStreamEating("Supermarket", std::to_string(bite), false);
    // The count goes up only on the bite that finishes a food, thanks to the short circuit. The
    // first three finished foods are tracked as EatSM_1 to EatSM_3.
    if (m_CurrentFoodItem->is_eaten && ++foodAte <= kTrackedFoods)
        GameTracking::Track_PlayedJourneyStep("EatSM_" + std::to_string(foodAte));
    FinishIfAllEaten();
}

void SupermarketLivePanel::FinishIfAllEaten() {
    // An unopened gift box stays in the list as an entry of its own, so it is tested like the
    // foods. An empty list passes the test and ends the live.
    if (!std::ranges::all_of(m_ListFoodLive, [](const auto& food) { return food->is_eaten; })) return;
    StopLive();
    StartRoutine(DoneEatAll());
}

Routine SupermarketLivePanel::DoneEatAll() {
    co_await Seconds(3);
    ShowDoneScreen();
}

Task<> SupermarketLivePanel::ShowDoneScreen() {
    // The argument is awaited first, so the parent popup stays up until OpenAsync has delivered
    // its result.
    m_ParentPopup->Hide(co_await PopupEndLiveSupermarket::OpenAsync(starterScreenShot));
}

}  // namespace scoop
