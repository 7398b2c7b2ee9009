/*
 * Takes a player from the home screen into a versus match and plays it by tapping; the calls go
 * OpenVersus, ReachMatch, TapThroughMatch.
 */
#include "play/steps/versus_steps.hpp"

#include "live/versus/match/pk_live_controller.hpp"
#include "play/steps/making_steps.hpp"

namespace scoop {

void OpenVersus(Player& player) {
    player.Tap("PKButton");
    player.WaitUntil([&] { return player.CanTap("ReadyButton"); }, "the preparation");
}

void ReachMatch(Player& player, const std::string& shots) {
    player.Tap("ReadyButton");
    MakeCup(player, PlainCup(), shots.empty() ? "" : shots + "_making");
    WaitOutDoneScreen(player);
    player.Wait(3s);
    Shoot(player, shots, "splash");
    player.WaitGone("PopupPK/Splash");
    player.Wait(0.3s);
    Shoot(player, shots, "countdown");
    player.WaitGone("Match/Countdown");
}

int TapThroughMatch(Player& player) {
    int taps = 0;
    for (const auto& match = player.Find<PKLiveController>(); match.isPking; player.Wait(0.1s)) {
        player.Tap(player.PositionOf("ViewButton"));
        // Adds one only if the match is still on after the tap, so a tap that lands as time runs
        // out is not counted.
        taps += match.isPking;
    }
    return taps;
}

}  // namespace scoop
