/*
 * Makes a rolled ice cream by touch. MakeRoll runs the steps in the order that the game brings
 * them up, and the steps wait on panels coming and going, so that one does not start inside
 * another. CutStrips leaves the strips that CurlStrips works on, which in turn leaves the finished
 * rolls that PutRollsInCup taps.
 */
#include "roll_steps.hpp"

namespace scoop {
namespace {

// The three cuts in CutStrips leave four strips, so this number and the marks there have to change
// together.
constexpr int kStrips = 4;

std::string Nth(const std::string& path, int index) { return path + "[" + std::to_string(index) + "]"; }

void BringToTray(Player& player, const std::string& step, const std::string& tool, const std::string& shots,
                 const std::string& name) {
    player.WaitFor(step);
    SettleAndShoot(player, shots, name + "_ready");
    player.Drag(step + "/" + tool, "Room/Tray");
    player.Wait(1.2s);
    Shoot(player, shots, name);
    player.WaitGone(step);
}

}  // namespace

void ChopFruit(Player& player, const std::string& shots) { BringToTray(player, "MixStep", "Spatulas", shots, "chop"); }

void PourMilk(Player& player, const std::string& shots) { BringToTray(player, "MilkStep", "Milk", shots, "milk"); }

void SpreadCream(Player& player, const std::string& shots) {
    player.Press("SpreadStep/Spreader");
    player.MoveTo("Room/Tray");
    // The strokes alternate between +100 and -100 in x and end as soon as the step goes. The limit
    // of 30 keeps a cream that never gets done from looping for ever.
    for (int stroke = 0; stroke < 30 && player.Sees("SpreadStep"); ++stroke) {
        player.MoveBy({stroke % 2 == 0 ? 100 : -100, 0});
        if (stroke == 3) Shoot(player, shots, "spread");
    }
    player.Release();
    player.WaitGone("SpreadStep");
}

void CutStrips(Player& player, const std::string& shots) {
    for (int mark : {2, 0, 1}) {
        const Vec2 knife = player.PositionOf("CutStep/Knife");
        const Vec2 line = player.PositionOf(Nth("CutStep/Mark", mark));
        if (mark == 2) SettleAndShoot(player, shots, "cut_ready");
        player.Press("CutStep/Knife");
        // Only x goes to the mark. The knife keeps its own y, so the loop below makes the whole
        // cutting stroke.
        player.MoveTo(Vec2(line.x, knife.y));
        // At 10 a frame the stroke is at most 1000 long, and it stops on the first frame that
        // shows the cut under way.
        for (int frame = 0; frame < 100 && !player.Sees("CutStep/Cutting"); ++frame) player.MoveBy({0, 10}, 1s / 60.0);
        player.Release();
        player.Wait(0.2s);
        if (mark == 0) Shoot(player, shots, "cut");
        player.WaitGone("CutStep/Cutting");
    }
    player.WaitGone("CutStep");
}

void CurlStrips(Player& player, const std::string& shots) {
    player.WaitFor("CurlStep");
    SettleAndShoot(player, shots, "curl_ready");
    for (int strip = 0; strip < kStrips; ++strip) {
        const Vec2 edge = player.PositionOf(Nth("Strips/Strip", strip) + "/Edge");
        player.Press("CurlStep/Scraper");
        player.MoveTo(Vec2(edge.x, player.PositionOf("CurlStep/Scraper").y));
        player.MoveTo(edge);
        player.MoveBy({0, 120}, 0.5s);
        player.Release();
        if (strip == 2) Shoot(player, shots, "curl");
        // The second stroke takes hold of Scraper/Curling, which the first stroke must have
        // brought up.
        player.Press("Scraper/Curling");
        player.MoveBy({0, 120}, 0.5s);
        player.Release();
        player.WaitFor(Nth("Strips/Strip", strip) + "/Finished");
    }
}

void PutRollsInCup(Player& player, const std::string& shots) {
    SettleAndShoot(player, shots, "rolls");
    for (int roll = 0; roll < kStrips; ++roll) {
        // The index counts on past rolls already tapped, so those have to stay among the Finished
        // nodes.
        player.Tap(Nth("Strips/Finished", roll));
        player.Wait(0.3s);
        if (roll == 2) Shoot(player, shots, "put");
    }
    player.WaitGone("CurlStep");
}

void MakeRoll(Player& player, const IceCreamCreationModel& recipe, const std::string& shots) {
    player.WaitFor("Room/Tray");
    SettleAndShoot(player, shots, "start");
    ChooseAndConfirm(player, recipe.creamIndexs, shots, "ingredient");
    ChopFruit(player, shots);
    PourMilk(player, shots);
    SpreadCream(player, shots);
    CutStrips(player, shots);
    ChooseAndConfirm(player, {recipe.cupIndex}, shots, "cup");
    CurlStrips(player, shots);
    PutRollsInCup(player, shots);
    DecorateAndTop(player, recipe, shots);
}

IceCreamCreationModel PlainRoll() {
    return {.creamIndexs = {1}, .middleDecoIndex = 2, .cupIndex = 1, .toppingIndex = 1};
}

}  // namespace scoop
