/*
 * Works a shift in the dessert shop, from the start panel to the result screen. WorkPartTimeShift
 * serves customers until the game's state says that it is over. For each, ServeDessert reads the
 * order, cooks exactly its ingredients by its method, and sees the customer off. A locked
 * ingredient is opened by watching its video on the way.
 */
#include "play/steps/parttime_steps.hpp"

#include "content/game_resource_manager.hpp"
#include "modes/supermarket_parttime/parttime/pj_game_controller.hpp"
#include "play/steps/ad_steps.hpp"

namespace scoop {

void EnterPartTimeJob(Player& player) {
    player.Tap("PartTimeJobButton");
    player.WaitUntil([&] { return player.CanTap("StartPanel/StartButton"); }, "the start panel");
}

const PJProductModel& WaitForDessertOrder(Player& player) {
    const auto& game = player.Find<PJGameController>();
    // The state may change to Ordering before the trays take a tap, so both are awaited. The
    // result refers to the game's own current order, so use it before the next customer.
    player.WaitUntil([&] { return game.CurrentState() == PJGameState::Ordering && player.CanTap("Trays"); },
                     "an order");
    return *game.CurrentOrder();
}

void PickIngredient(Player& player, PJIngredient ingredient) {
    // An ingredient's cell is under the tab of its category, which therefore has to be opened
    // first.
    player.Tap("Picker/Tab" +
               EnumName(GameResourceManager::getInstance().GetIngredientByNameCode(ingredient)->category));
    const std::string cell = "IngredientItem_" + EnumName(ingredient);
    // Looked up before the tap, because the tap on an advertised ingredient leads to the video.
    // Once that is watched, the badge's going shows that the ingredient is open.
    const bool advertised = player.Sees(cell + "/AdBadge");
    player.Tap(cell);
    if (!advertised) return;
    WatchVideo(player);
    player.WaitGone(cell + "/AdBadge");
}

void CookDessert(Player& player, const std::vector<PJIngredient>& ingredients, PJCookingMethod method) {
    player.Tap("Trays");
    for (PJIngredient ingredient : ingredients) PickIngredient(player, ingredient);
    player.Tap("Picker/DoneButton");
    player.Tap("PJCookingMethodItem_" + EnumName(method));
    player.Tap("CookButton");
}

void SeeCustomerOff(Player& player) {
    const auto& game = player.Find<PJGameController>();
    // Two states count as gone, since after the last customer the game ends and nobody else
    // enters.
    const auto gone = [&] {
        return game.CurrentState() == PJGameState::NpcEntering || game.CurrentState() == PJGameState::GameOver;
    };
    // Either the customer leaves or the picker opens again. In the second case, Done is pressed
    // without another choice, and the function returns at once, leaving the next wait to the
    // caller.
    player.WaitUntil([&] { return gone() || player.Sees("Picker"); }, "the customer to leave");
    if (!gone()) player.Tap("Picker/DoneButton");
}

void ServeDessert(Player& player) {
    const PJProductModel& order = WaitForDessertOrder(player);
    CookDessert(player, order.Ingredients(), order.CookingMethod());
    SeeCustomerOff(player);
}

void WorkPartTimeShift(Player& player) {
    // The state is read afresh before each customer, so the number served depends on how long the
    // shift lasts.
    player.Tap("StartPanel/StartButton");
    while (player.Find<PJGameController>().CurrentState() != PJGameState::GameOver) ServeDessert(player);
    player.WaitFor("ResultScreen");
}

}  // namespace scoop
