/*
 * Holds the steps that the makings share, and the whole basic cup built from them. A list step
 * goes through ChooseAndConfirm: TapMaterial picks the list that is open, TapIn finds and taps the
 * cell, and PressDone closes the panel. MakeCup chains these with the blending and scooping, then
 * ends in DecorateAndTop like any other kind. Pictures are taken only when a shots text is given,
 * and some waits depend on it too.
 */
#include "making_steps.hpp"

#include <algorithm>

#include "engine/render/canvas.hpp"
#include "icecream/cup/cream_spoon_script.hpp"
#include "icecream/making/making_controller.hpp"
#include "icecream/making/pour_topping_controller.hpp"
#include "shell/items/material_lists.hpp"

namespace scoop {
namespace {

template <class List>
void TapIn(Player& player, List& list, int index) {
    // A material's index is not its place in the list: with indexes 4, 7 and 9, material 7 sits at
    // position 1 and its cell is "Item1".
    const auto found = std::ranges::find(list.Data(), index, &MaterialItemModel::index);
    // A failed assertion leaves only this function, so the calling steps still run on after it.
    ASSERT_NE(found, list.Data().end()) << "The list has no material " << index;
    // Cells exist only near the visible part, so the loop below drags the list back until the
    // wanted cell or the first one is there. From either, a search to the right can succeed.
    const int position = static_cast<int>(found - list.Data().begin());
    // The search for a cell only goes to the right.
    while (!list.CellAt(position) && !list.CellAt(0)) player.Scroll(list, {200, 0});
    const std::string cell = list.GetNode().Name() + "/Item" + std::to_string(position) + "/Scaler";
    player.ScrollTo(cell, list);
    player.Tap(*list.SlotAt(position));
}

}  // namespace

void Shoot(Player& player, const std::string& shots, const std::string& name) {
    if (shots.empty()) return;
    player.Shot(shots + "_" + name);
}

void SettleAndShoot(Player& player, const std::string& shots, const std::string& name) {
    // The pause serves the picture alone, so runs without shots skip it.
    if (!shots.empty()) player.Wait(0.7s);
    Shoot(player, shots, name);
}

void LookAtRequest(Player& player, const std::string& shots) {
    player.Tap("RequestCard");
    player.Wait(1.2s);
    Shoot(player, shots, "request_open");
    player.WaitGone("RequestOverlay");
}

void ChooseAndConfirm(Player& player, const std::vector<int>& indexes, const std::string& shots,
                      const std::string& name) {
    for (int index : indexes)
        if (index != -1) TapMaterial(player, index);
    SettleAndShoot(player, shots, name);
    PressDone(player);
}

void TapMaterial(Player& player, int index) {
    auto& making = player.Find<MakingController>();
    // The tray can be there before its buttons react, so both are awaited before choosing between
    // the two lists.
    player.WaitUntil([&] { return making.m_ListTray->IsActive() && making.m_BottomGroup->interactable; }, "a list");
    if (making.m_SiroItemAdapter->IsActive())
        TapIn(player, *making.m_SiroItemAdapter, index);
    else
        TapIn(player, *making.m_DecorItemAdapter, index);
}

void PressDone(Player& player) {
    player.Tap("BottomPanel/Done");
    // Waiting for the button to go keeps the next step from acting on the panel that is just
    // closing.
    player.WaitGone("BottomPanel/Done");
}

void PourTopping(Player& player, ToppingState amount, const std::string& shots) {
    auto& pour = player.Find<PourToppingController>();
    SettleAndShoot(player, shots, "pour_hint");
    player.Press(pour.m_ToppingAnimationTransform);
    // Shakes at 7 units a frame, for at most 600 frames or ten seconds. The first swing lasts 10
    // frames and the later ones 20, so the bottle goes 70 to the right, then 140 to the left, and
    // so on, centred on the press. It also ends if the controller turns inactive before the amount
    // is reached.
    for (int frame = 0; frame < 600 && pour.IsActive() && pour.CurrentToppingState() < amount; ++frame)
        player.MoveBy({(frame + 10) / 20 % 2 == 0 ? 7 : -7, 0}, 1s / 60.0);
    Shoot(player, shots, "pour");
    player.Release();
}

void DecorateAndTop(Player& player, const IceCreamCreationModel& recipe, const std::string& shots) {
    ChooseAndConfirm(player, {recipe.leftDecoIndex, recipe.middleDecoIndex, recipe.rightDecoIndex}, shots,
                     "decorations");
    ChooseAndConfirm(player, {recipe.toppingIndex}, shots, "topping");
    PourTopping(player, recipe.toppingState, shots);
    // Together with the settling time, the done screen gets 1.7 seconds before its picture.
    if (!shots.empty()) player.Wait(1s);
    SettleAndShoot(player, shots, "done");
}

void Blend(Player& player, const std::string& shots) {
    player.WaitFor("BlendStep/Blend");
    Shoot(player, shots, "blend_ready");
    // The button is held twice: for one second and let go, then until the blending is over. The
    // second hold must last until the button has gone.
    player.Hold("BlendStep/Blend", 1s);
    player.Press("BlendStep/Blend");
    player.Wait(1.5s);
    Shoot(player, shots, "blend");
    player.WaitGone("BlendStep/Blend");
    player.Release();
    player.Wait(2s);
    Shoot(player, shots, "blend_pour");
    player.WaitGone("BlendStep");
}

void ScoopFrom(Player& player, int tub, const std::string& shots) {
    auto& spoon = player.Find<CreamSpoonScript>();
    player.Press(spoon);
    // Tubs count from 0 here, unlike the places and plates of the live steps.
    player.MoveTo("Tubs/Tub[" + std::to_string(tub) + "]");
    player.Wait(1.1s);
    Shoot(player, shots, "scoop");
    // The spoon must stay over the tub until it is loaded. The 1.1 seconds before only time the
    // picture.
    player.WaitUntil([&] { return spoon.isHavingIceCream; }, "a scoop on the spoon");
    player.MoveTo(spoon.m_RectCreamPlacement);
    player.Release();
}

void MakeCup(Player& player, const IceCreamCreationModel& recipe, const std::string& shots) {
    // Each flavour is chosen once, in the order of its first use, and that order numbers the tubs.
    // Creams 3, 1, 3, 2 give flavours 3, 1, 2, and are scooped from tubs 0, 1, 0, 2.
    std::vector<int> flavours;
    for (int cream : recipe.creamIndexs)
        if (std::ranges::count(flavours, cream) == 0) flavours.push_back(cream);

    player.WaitFor("BottomPanel/Items");
    SettleAndShoot(player, shots, "start");
    ChooseAndConfirm(player, flavours, shots, "ingredients");
    Blend(player, shots);
    ChooseAndConfirm(player, {recipe.cupIndex}, shots, "cup");

    player.WaitFor("ScoopStep");
    SettleAndShoot(player, shots, "tubs");
    for (std::size_t slot = 0; slot < recipe.creamIndexs.size(); ++slot) {
        const auto tub = std::ranges::find(flavours, recipe.creamIndexs[slot]) - flavours.begin();
        // Only the third scoop leaves a picture, when the cup already holds two.
        ScoopFrom(player, static_cast<int>(tub), slot == 2 ? shots : "");
    }
    // Nothing is chosen here. The empty list just takes the picture and confirms the scoops.
    ChooseAndConfirm(player, {}, shots, "scoops");

    ChooseAndConfirm(player, {recipe.siroIndex}, shots, "syrup");
    player.Wait(0.5s);
    SettleAndShoot(player, shots, "syrup_pour");
    DecorateAndTop(player, recipe, shots);
}

IceCreamCreationModel PlainCup() {
    // One flavour in all four places needs a single ingredient, and every scoop comes from tub 0.
    return {.creamIndexs = {1, 1, 1, 1}, .middleDecoIndex = 2, .cupIndex = 1, .siroIndex = 1, .toppingIndex = 1};
}

void WaitOutDoneScreen(Player& player) {
    player.WaitFor("IceCreamDoneScreen");
    // The screen leaves by itself, so the wait is given up to a minute.
    player.WaitGone("IceCreamDoneScreen", 60s);
}

}  // namespace scoop
