/*
 * Gives the supermarket popup a one-time callback that scrolls to the wanted shelf, and then has
 * it open its doors.
 */
#include "home/market_guide.hpp"

#include "modes/supermarket_parttime/supermarket/floor/supermarket_main_panel.hpp"
#include "modes/supermarket_parttime/supermarket/popup_supermarket.hpp"

namespace scoop {

void GuideToShelf(MarketSight sight) {
    const Ref<PopupSupermarket> market = PopupSupermarket::instance;
    if (!market) return;
    const SupermarketShelfType shelf = sight == MarketSight::Crane     ? SupermarketShelfType::LuckyDessert
                                       : sight == MarketSight::GiftBox ? SupermarketShelfType::GiftBox
                                                                       : SupermarketShelfType::PremiumShelf;
    // Set before the doors are opened, so that it is in place however soon they finish.
    market->onFinishOpenDoor = [market, shelf] {
        market->m_SupermarketMainPanel->ScrollToShelf(shelf);
        // Cleared last, because this destroys the lambda and its captures; later openings then do
        // not scroll.
        market->onFinishOpenDoor = nullptr;
    };
    market->OnClickOpenDoor();
}

}  // namespace scoop
