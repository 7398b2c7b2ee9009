/*
 * Plays the making of a cone through touches and waits on a Player. MakeCone runs the stages in
 * the order in which the game shows them and takes its choices from the recipe. The list steps,
 * the shots and the finish come from the shared making steps. The cooking, fanning and filling
 * each wait for their own control, hold a finger on it until the game is through, and then let go.
 * An empty shots text drops the pictures but not the timed waits between stages.
 */
#include "cone_steps.hpp"

namespace scoop {
namespace {

// Unlike SettleAndShoot, this waits even when no shots are asked for, so a run has the same pace
// with and without pictures.
void WatchAndShoot(Player& player, Player::Duration time, const std::string& shots, const std::string& name) {
    player.Wait(time);
    Shoot(player, shots, name);
}

}  // namespace

void StirOnce(Player& player) {
    // The four strokes add up to zero, so the finger ends each round where it began and the rounds
    // do not drift out of the area.
    for (const Vec2 stroke : {Vec2(80, -40), Vec2(-80, -40), Vec2(-80, 40), Vec2(80, 40)}) player.MoveBy(stroke, 0.25s);
}

void CookAndStir(Player& player, const std::string& shots) {
    player.WaitFor("CookButton");
    Shoot(player, shots, "stove");
    player.Tap("CookButton");
    player.Press("StirArea");
    // Stops as soon as the stirring area has gone, or after nine rounds at the latest. Pictures
    // are left after rounds 2, 4, 6 and 8, as far as the stirring gets.
    for (int round = 1; round < 10 && player.Sees("StirArea"); ++round) {
        StirOnce(player);
        if (round % 2 == 0) Shoot(player, shots, "stir_" + std::to_string(round));
    }
    player.Release();
}

void FanCool(Player& player, const std::string& shots) {
    player.WaitFor("Cooling/FanArea");
    SettleAndShoot(player, shots, "fan_hint");
    player.Press("Cooling/Fan");
    WatchAndShoot(player, 2s, shots, "fan");
    player.WaitGone("Cooling/FanArea");
    player.Release();
}

void FillCone(Player& player, const std::string& shots) {
    player.WaitFor("CreamPour/Lever");
    Shoot(player, shots, "lever");
    player.Press("CreamPour/Lever");
    // The lever stays down through both waits, so the pictures come 0.7 and then 2.7 seconds into
    // the pour. The release has to wait for the bar to go.
    WatchAndShoot(player, 0.7s, shots, "swirl_1");
    WatchAndShoot(player, 2s, shots, "swirl_2");
    player.WaitGone("CreamPour/Bar");
    player.Release();
    WatchAndShoot(player, 0.5s, shots, "swirl_3");
}

void MakeCone(Player& player, const IceCreamCreationModel& recipe, const std::string& shots) {
    ChooseAndConfirm(player, recipe.creamIndexs, shots, "ingredient");
    WatchAndShoot(player, 1.9s, shots, "ingredient_pour");
    CookAndStir(player, shots);
    WatchAndShoot(player, 3.2s, shots, "pot_pour");
    FanCool(player, shots);
    WatchAndShoot(player, 2.2s, shots, "tank");
    ChooseAndConfirm(player, {recipe.cupIndex}, shots, "cone");
    FillCone(player, shots);
    DecorateAndTop(player, recipe, shots);
}

IceCreamCreationModel PlainCone() { return {.creamIndexs = {2}, .leftDecoIndex = 1, .cupIndex = 1, .toppingIndex = 1}; }

}  // namespace scoop
