/*
 * Plays the milk-tea shop: starts a round, reads each customer's order and builds the drink from
 * props carried into the cup. MilkteaProps turns an order into the sequence of prop names, and
 * MakeMilktea carries them one by one through AddToMilktea. The remake button marks the span of a
 * drink: TakeMilkteaOrder waits for it to appear, and MakeMilktea for it to go, which lets
 * ServeMilktea repeat the two.
 */
#include "play/steps/milktea_steps.hpp"

#include "icecream/props/milktea_props.hpp"
#include "modes/lunch_milktea/milktea/milktea_game_controller.hpp"
#include "support/got.hpp"

namespace scoop {

void StartMilktea(Player& player, const std::string& shots) {
    player.Tap("MilkteaButton");
    player.WaitUntil([&] { return player.CanTap("StartPanel/StartButton"); }, "the milk-tea shop");
    player.WaitGone("PopupScreenTransition/Van");
    if (!shots.empty()) player.Shot(shots + "_start");
    player.Tap("StartPanel/StartButton");
}

MilkTeaModel TakeMilkteaOrder(Player& player) {
    player.WaitFor("Orders/Order");
    player.WaitFor("RemakeButton");
    // The order is returned by value, so the caller's copy stays the same when the next customer
    // comes.
    return Got(MilkteaGameController::CustomerOrder());
}

namespace {

const MilkteaProp& WaitToUse(Player& player, const std::string& prop) {
    const auto& source = player.WaitFor("Counter/" + prop).Require<MilkteaProp>();
    // A prop can be on the counter before its turn, so being visible is not enough: it must be
    // active and ready to be held.
    player.WaitUntil([&] { return source.m_Active && source.m_CanHold; }, prop + " to be usable");
    return source;
}

}  // namespace

void AddToMilktea(Player& player, const std::string& prop) {
    const auto& source = WaitToUse(player, prop);
    player.Press(source);
    player.MoveTo(player.PositionOf("Cup/DropZone"));
    // Two steps pass with the prop over the drop zone before the finger lets go.
    player.Step(2);
    player.Release();
}

std::vector<std::string> MilkteaProps(const MilkTeaModel& drink) {
    // The order of this list is the order of use, and a drink needs at least two toppings, or at()
    // throws. The tea's name gets "Tea" added to match its prop.
    return {EnumName(drink.toppingIndexes.at(0)),
            EnumName(drink.toppingIndexes.at(1)),
            std::string(EnumName(drink.teaIndex)) + "Tea",
            "Milk",
            "Ice",
            "Lids",
            "Straws"};
}

void MakeMilktea(Player& player, const MilkTeaModel& drink, const std::string& shots,
                 const std::function<void(const std::string&)>& before) {
    const std::vector<std::string> props = MilkteaProps(drink);
    for (std::size_t i = 0; i < props.size(); ++i) {
        if (before) {
            // The callback runs only when the prop is ready. AddToMilktea then waits again, so the
            // callback may let game time pass.
            WaitToUse(player, props[i]);
            before(props[i]);
        }
        AddToMilktea(player, props[i]);
        if (shots.empty()) continue;
        // Places 2 and 3 are the tea and the milk, which get 1.5 seconds before their picture. The
        // pictures count from 1, so the tea's ends in "_3".
        player.Wait(i == 2 || i == 3 ? 1.5s : 0.7s);
        player.Shot(shots + "_" + std::to_string(i + 1));
    }
    player.WaitGone("RemakeButton");
}

void ServeMilktea(Player& player, int customers) {
    for (int i = 0; i < customers; ++i) MakeMilktea(player, TakeMilkteaOrder(player));
}

}  // namespace scoop
