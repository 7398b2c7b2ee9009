/*
 * Drives a visit to the supermarket from the home screen to the end of the live, mostly by tapping
 * and dragging nodes found by path. Some steps also read the game's own objects, because what they
 * wait for, such as a mouth that is ready to eat, is a state and not a node. ShopAndEat shows the
 * order that the steps need: enter, take, scan, pay, eat.
 */
#include "supermarket_steps.hpp"

#include "engine/core/screen.hpp"
#include "live/food/supermarket_mukbang_item.hpp"
#include "making_steps.hpp"
#include "modes/supermarket_parttime/supermarket/counter/supermarket_pay_item.hpp"
#include "modes/supermarket_parttime/supermarket/counter/supermarket_pay_panel.hpp"
#include "modes/supermarket_parttime/supermarket/live/supermarket_live_panel.hpp"

namespace scoop {
namespace {

// One bite.
void Feed(Player& player, SupermarketLivePanel& live, SupermarketMukbangItem& food, const std::string& shots) {
    if (food.m_NeedPeeling && food.m_PeelState->IsActive()) {
        player.Tap(food);
        player.Wait(0.3s);
    }
    player.WaitUntil([&] { return live.m_Mouth->m_CanEat; }, "the end of her chewing");
    // Kept from before the press, since a rise of current_state is what tells that the bite was
    // taken.
    const int state = food.current_state;
    player.Press(food);
    // The centre of m_SpoonRect has to meet the mouth, not m_Spoon itself, so the target is
    // shifted by the gap between them. With m_Spoon at y 300 and the centre at y 260, the finger
    // goes to 40 past the mouth's y.
    const Vec2 grip = food.m_Spoon->Position() - food.m_SpoonRect->WorldRect().Center();
    player.MoveTo(live.m_Mouth->m_EatRect->Position() + grip);
    Shoot(player, shots, "bite");
    player.WaitUntil([&] { return food.current_state > state; }, "a bite", 2s);
    player.Release();
}

}  // namespace

void EnterSupermarket(Player& player, const std::string& shots) {
    player.Tap("SupermarketButton");
    player.WaitFor("Doors/Invitation");
    SettleAndShoot(player, shots, "doors");
    player.Tap("Doors");
    player.WaitGone("Doors");
    Shoot(player, shots, "floor");
}

void WalkTo(Player& player, const std::string& section) {
    const Node& goal = player.WaitFor("Aisle/" + section);
    // The distance from the middle of the screen in widths of the section: 1 is a whole section
    // further on, and anything up to 0.4 counts as arrived. It is measured anew on each call, as
    // the floor moves.
    const auto ahead = [&] { return (goal.Position().x - Screen::Bounds().Center().x) / goal.WorldRect().Width(); };
    while (std::abs(ahead()) > 0.4f) {
        player.Tap(ahead() > 0 ? "Floor/NextButton" : "Floor/PrevButton");
        player.Wait(0.5s);
    }
}

void TakeProduct(Player& player, const std::string& namecode) {
    player.Tap("Aisle/" + namecode);
    player.Wait(1.1s);
}

void ScanCart(Player& player, const std::string& shots) {
    player.Tap("Floor/DoneButton");
    const auto& counter = player.Find<SupermarketPayPanel>();
    SettleAndShoot(player, shots, "counter");
    for (const auto& item : counter.m_PayItem)
        if (item->AwaitsScan()) player.Drag(item, "Scanner");
    Shoot(player, shots, "scanning");
    player.WaitGone("Belt/Item");
    Shoot(player, shots, "bill");
}

void PayByCard(Player& player, const std::string& shots) {
    player.Tap("PayButton");
    SettleAndShoot(player, shots, "amount");
    player.WaitFor("CardScreen/Card");
    Shoot(player, shots, "card");
    player.Drag("CardScreen/Card", "Terminal");
    player.Wait(1.4s);
    Shoot(player, shots, "paid");
    player.WaitFor("SupermarketLive");
    // The live can be there while the van still covers it, so waiting for SupermarketLive alone is
    // not enough.
    player.WaitGone("PopupScreenTransition/Van");
    Shoot(player, shots, "live");
}

void EatCart(Player& player, const std::string& shots) {
    auto& live = player.Find<SupermarketLivePanel>();
    for (const Ref<BaseSMLiveItem>& entry : live.m_ListFoodLive) {
        // Looked up again on each use, because opening a gift puts another object behind the same
        // entry.
        const auto edible = [&] { return dynamic_cast<SupermarketMukbangItem*>(entry.Get()); };
        if (!edible()) {
            player.Tap(entry);
            player.Tap(entry);
            player.WaitUntil(edible, "the gift");
            SettleAndShoot(player, shots, "gift");
            player.WaitUntil([&] { return edible()->m_CanEat; }, "the box to go");
        }
        while (!entry->is_eaten)
            Feed(player, live, *edible(), entry->m_Index == 2 && entry->current_state == 2 ? shots : "");
    }
    player.WaitFor("PopupEndLiveSupermarket");
}

void ShopAndEat(Player& player, const std::string& shots) {
    EnterSupermarket(player, shots);
    for (const char* sweet : {"strawberry_donut", "rainbow_cake", "bubble_tea"}) TakeProduct(player, sweet);
    Shoot(player, shots, "basket");
    ScanCart(player, shots);
    PayByCard(player, shots);
    EatCart(player, shots);
}

}  // namespace scoop
