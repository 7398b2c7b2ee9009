#include "reward_steps.hpp"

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

}  // namespace scoop
