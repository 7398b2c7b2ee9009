/*
 * Opens the shop and scrolls its list until a row can be tapped. BuyShopRow needs the list that
 * OpenShop leaves open.
 */
#include "play/steps/shop_steps.hpp"

#include <algorithm>

#include "play/steps/home_steps.hpp"

namespace scoop {

void OpenShop(Player& player) {
    ReachHome(player);
    player.Tap("ShopButton");
    player.WaitFor("PopupShop/List");
    player.Wait(0.6s);
}

std::string ReachShopRow(Player& player, const std::string& row) {
    std::string button = "PopupShop/" + row + "/BuyButton";
    for (int swipe = 0; swipe < 6; ++swipe) {
        const float distance = 500 - player.PositionOf(button).y;
        // A button at y 700 is 200 away from 500, near enough if it can be tapped; one at 1000
        // scrolls by -400, not -500.
        if (std::abs(distance) < 280 && player.CanTap(button)) break;
        player.Scroll("PopupShop/List", {0, std::clamp(distance, -400.0f, 400.0f)});
        player.Wait(0.5s);
    }
    return button;
}

void BuyShopRow(Player& player, const std::string& row) { player.Tap(ReachShopRow(player, row)); }

}  // namespace scoop
