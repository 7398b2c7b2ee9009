/*
 * Plays the lunch mode from the home screen to its end popup. Food is dragged from the shelf into
 * the tray's slots, then a drink is taken or a glass filled, and both of those ways end in
 * WaitForLive. During the live, plates and drink share Feed, which opens a wrapping, waits for the
 * mouth and carries the item to it. EatLunch goes by the items' own eaten flags, so it can also
 * finish a meal that a test has begun.
 */
#include "lunch_steps.hpp"

#include "making_steps.hpp"
#include "modes/lunch_milktea/lunch/live/lunch_drink_mukbang_item.hpp"
#include "modes/lunch_milktea/lunch/live/lunch_live_controller.hpp"
#include "modes/lunch_milktea/lunch/live/lunch_mukbang_item.hpp"

namespace scoop {
namespace {

void WaitForLive(Player& player, const std::string& shots) {
    player.WaitFor("LunchLive");
    // The van covers the screen during the change, so the picture waits until it has gone.
    player.WaitGone("PopupScreenTransition/Van");
    Shoot(player, shots, "live");
}

void Feed(Player& player, const Component& food, const Ref<Node>& wrapping, const std::string& shots,
          const std::string& shot) {
    const Mouth& mouth = *player.Find<LunchLiveController>().m_Mouth;
    // A null wrapping means there is nothing to open, and an inactive one that it is open already.
    // Otherwise a tap opens it, with 0.3 seconds for that before the drag.
    if (wrapping && wrapping->IsActive()) {
        player.Tap(food);
        player.Wait(0.3s);
    }
    player.WaitUntil([&] { return mouth.m_CanEat; }, "the end of her chewing");
    player.Press(food);
    player.MoveTo(mouth.m_EatRect->Position() + Vec2(20, -30));
    Shoot(player, shots, shot);
    // The mouth refusing more food is the sign that it took the bite. The last bite may end the
    // live instead, so isDoneLive counts as well.
    player.WaitUntil([&] { return !mouth.m_CanEat || player.Find<LunchLiveController>().isDoneLive; }, "a bite", 2s);
    player.Release();
}

}  // namespace

void EnterLunch(Player& player, const std::string& shots) {
    player.Tap("LunchButton");
    player.WaitFor("WalkIn");
    player.Wait(3.55s);
    Shoot(player, shots, "walk_in");
    player.WaitFor("PopupLunch/Menu");
    Shoot(player, shots, "menu");
}

// The finger stays down from the shelf to the slot. For FriedSausage and slot 2, it goes down to
// the height of Slot1, across to Slot2, and lets go there.
void ServeFood(Player& player, const std::string& food, int slot, const std::string& shots) {
    const std::string pan = "Menu/Shelf/" + food;
    player.ScrollTo(pan);
    player.Press(pan);
    // Straight down first, or the shelf would scroll along.
    player.MoveTo(Vec2(player.PositionOf(pan).x, player.PositionOf("Menu/Slot1").y));
    player.MoveTo("Menu/Slot" + std::to_string(slot));
    Shoot(player, shots, "serving");
    player.Release();
    player.Wait(0.4s);
}

void ServeLightMeal(Player& player, const std::string& shots) {
    // The slot number rises before each call, so CornSalad goes to slot 1 and FriedChicken to slot
    // 5. The order of the names decides which food lands in a small slot and which in a big one.
    for (int slot = 0; const char* food : {"CornSalad", "FriedSausage", "Watermelon", "WhiteRice", "FriedChicken"})
        ServeFood(player, food, ++slot);
    Shoot(player, shots, "tray");
    player.Tap("Menu/DoneButton");
    Shoot(player, shots, "drinks");
}

void TakeDrink(Player& player, const std::string& drink, const std::string& shots) {
    player.ScrollTo("Drinks/" + drink);
    player.Tap("Drinks/" + drink);
    SettleAndShoot(player, shots, "zoom");
    WaitForLive(player, shots);
}

void FillGlass(Player& player, const std::string& shots) {
    player.Tap("Drinks/Water");
    // The machine is held down until its progress display has gone. Letting go earlier would break
    // off the pour.
    player.Press("WaterMachine");
    player.Wait(2.5s);
    Shoot(player, shots, "pouring");
    player.WaitGone("WaterMachine/Progress");
    player.Release();
    WaitForLive(player, shots);
}

void BitePlate(Player& player, int plate, const std::string& shots) {
    // Plates count from 1. A plate without a current sub-state passes a null wrapping, so Feed
    // goes straight to the bite.
    const LunchMukbangItem& item = *player.Find<LunchLiveController>().m_ListFoodLive.at(plate - 1);
    Feed(player, item, item.m_CurrentSubState ? item.m_CurrentSubState->m_PeelState : nullptr, shots,
         "bite" + std::to_string(plate));
}

void SipDrink(Player& player, const std::string& shots) {
    const LunchDrinkMukbangItem& drink = *player.Find<LunchLiveController>().m_DrinkItem;
    // Feed gets no shots here, because the sip is pictured after the release and not at the mouth.
    Feed(player, drink, drink.m_PeelState, {}, {});
    SettleAndShoot(player, shots, "sip");
}

void EatLunch(Player& player, const std::string& shots) {
    const auto& live = player.Find<LunchLiveController>();
    // Each plate is finished before the next, and only its first bite here gets the shots. The
    // drink comes last and is pictured when its state is 2.
    for (const Ref<LunchMukbangItem>& plate : live.m_ListFoodLive)
        for (bool first = true; !plate->is_eaten; first = false) BitePlate(player, plate->m_Index, first ? shots : "");
    while (!live.m_DrinkItem->is_eaten) SipDrink(player, live.m_DrinkItem->current_state == 2 ? shots : "");
    player.WaitFor("PopupEndLiveLunch");
}

void QuitLunch(Player& player) {
    player.Tap("PopupLunch/ExitButton");
    player.Tap(Label("Exit level"));
    player.WaitGone("PopupLunch");
}

}  // namespace scoop
