#include "icecream/request/request_views.hpp"
#include "live/session/live_view.hpp"
#include "modes/supermarket_parttime/supermarket/live/supermarket_live_panel.hpp"
#include "modes/supermarket_parttime/supermarket/supermarket_views.hpp"

namespace scoop {

SupermarketLivePanel& BuildSupermarketLive(Node& parent) {
    // The first three foods stand in front, the other two behind them, far enough apart that a croissant beside a
    // plate of pancakes does not lie on it.
    constexpr Vec2 kPlaces[] = {{-204, -292}, {0, -336}, {204, -292}, {-112, -140}, {112, -140}};

    auto& live = kit::Group(parent, "SupermarketLive").Add<SupermarketLivePanel>();
    const LiveParts parts = BuildLive(live, {.location = GameEnums::LiveLocation::Supermarket});
    for (const Vec2 position : kPlaces) {
        Node& place = kit::Group(parts.food, "Place", Center(position));
        place.SetScale(0.88f);
        place.SetAsFirstSibling();
        live.m_Container.push_back(place);
    }
    live.m_RecommendPanel = BuildSupermarketRequestPanel(parts.request, "Order", Center());
    return live;
}

}  // namespace scoop
