/*
 * Closes the popups that follow a reward, a new level or a won decoration by pressing their
 * buttons as a player would.
 */
#include "reward_steps.hpp"

#include "play/steps/home_steps.hpp"

namespace scoop {

void CollectRevealedReward(Player& player) {
    player.WaitFor("PopupChestOpen2/Rewards");
    if (player.Sees("PopupChestOpen2/SkipAllButton")) player.Tap("PopupChestOpen2/SkipAllButton");
    player.Tap("PopupChestOpen2/OkButton");
    player.WaitGone("PopupChestOpen2/Rewards");
}

void AcceptNewLevel(Player& player) {
    player.Tap("PopupPlayerLevelUp/OkButton");
    player.WaitGone("PopupPlayerLevelUp");
}

void AcceptDecoration(Player& player) {
    player.Tap("PopupGetRewardDeco/ContinueButton");
    player.Wait(1s);
    // A decoration without a pet brings no adoption, so what shows after the second's wait decides
    // whether there is more to close.
    if (!player.Sees("PopupAdoptPet")) return;
    player.WaitUntil([&] { return DismissTopPrompt(player) != "PopupAdoptPet"; }, "the adoption");
}

}  // namespace scoop
