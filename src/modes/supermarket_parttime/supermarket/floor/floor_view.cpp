/*
 * Builds the node tree of the shopping floor and hands its parts to a SupermarketMainPanel, whose
 * methods take the taps and drags. BuildShoppingFloor makes the panel, then the scrolling aisle,
 * the two walk buttons, and a bar with the phone, the basket, the done button and the order
 * notice. The aisle is made before the rest, so that the others are drawn over it. BuildBasket
 * also fills the panel's list of slots, in the order in which products take them.
 */
#include "engine/render/effects.hpp"
#include "icecream/request/request_views.hpp"
#include "live/figures/character_avatar.hpp"
#include "modes/mode_views.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_main_panel.hpp"
#include "modes/supermarket_parttime/supermarket/supermarket_views.hpp"

namespace scoop {
namespace {

using Floor = SupermarketMainPanel;

constexpr float kSlotSide = 112;
constexpr float kSway = 24;
// The first products go to the middle, the last two behind them.
constexpr Vec2 kSlotFeet[] = {{-104, -18}, {0, -18}, {104, -18}, {-54, 22}, {54, 22}};

void BuildAisle(Floor& floor) {
    Node& viewport = kit::Touchable(floor, "Aisle");
    auto& scroll = viewport.Add<ScrollView>(Axis::Horizontal);
    scroll.content = kit::Group(viewport, "Content", Left().Pivot(0, 0.5f));
    scroll.elastic = false;
    scroll.onBeginDrag.Add(&floor, &Floor::OnPointerDown);
    scroll.onDrag.Add(&floor, &Floor::OnDrag);
    // The sections go into this scroll view's content, so the field has to be set before
    // BuildFloorSections reads it.
    floor.shopScroll = scroll;
    BuildFloorSections(floor);
}

void BuildWayButtons(Floor& floor) {
    // Gives back the button and the node of its icon; std::tie below spreads the pair over two
    // fields of the panel.
    const auto build = [&](const char* name, const Placement& placement, const char* glyph, void (Floor::*walk)()) {
        Button& button = kit::RoundButton(floor, name, placement.Size(74), glyph, {floor, walk}, kit::Tone::Sky);
        return std::pair<Ref<Button>, Ref<Node>>(button, kit::IconOf(button).GetNode());
    };
    std::tie(floor.m_PrevBtn, floor.m_PrevImg) = build("PrevButton", Left(40, 126), "glyph_left", &Floor::OnClickPrev);
    std::tie(floor.m_NextBtn, floor.m_NextImg) =
        build("NextButton", Right(40, 126), "glyph_right", &Floor::OnClickNext);
}

void BuildBasket(Floor& floor, Node& bar) {
    // Both markers hang on the bar and not on the basket, so they stay put when the basket moves.
    floor.basketMinPos = kit::Marker(bar, "SwayLeft", Center(-kSway, 0));
    floor.basketMaxPos = kit::Marker(bar, "SwayRight", Center(kSway, 0));
    Node& basket = kit::Group(bar, "Basket", Center(0, 30).Size(350, 230));
    floor.m_BasketObject = basket;
    kit::MakeTappable(basket, {floor, &Floor::OnClickBasket});

    Node& inside = kit::Group(basket, "Inside", Center());
    floor.m_BasketAnimation = kit::Skeleton(basket, "Front", Center(), "Animation/Supermarket/Basket");
    // The slots and the basket's back follow the "basket" bone, so that they move with the front,
    // which is drawn over them.
    inside.Add<BoneFollower>(floor.m_BasketAnimation, "basket");
    for (const Vec2 foot : kSlotFeet) {
        // A product's foot comes to rest on the centre of its slot.
        Node& node = kit::Group(inside, "Slot", Center(foot));
        // Each new slot goes behind the earlier ones, so the two at height 22 end up behind the
        // three at -18, while m_ItemToBuyObject keeps the order of kSlotFeet.
        node.SetAsFirstSibling();
        auto& slot = node.Add<SupermarketBasketItem>();
        slot.m_ItemContainer = kit::FadeGroup(node, "Product", Center().Size(kSlotSide));
        floor.m_ItemToBuyObject.push_back(slot);
    }
    // This has to follow the loop: each slot made itself the first sibling, so a back put there
    // earlier would cover the products.
    MarketPiece(inside, "Back", "Floor/basket_back").GetNode().SetAsFirstSibling();

    floor.m_TextCountItem = kit::Pill(basket, "Count", Center(-74, -74).Size(124, 48), "", "glyph_cart").label;
    floor.m_TextCountPrice = kit::Pill(basket, "Total", Center(72, -74).Size(140, 48), "", "gold").label;
}

void BuildDone(Floor& floor, Node& bar) {
    // Inward enough for the halo that pulses around it to stay on the screen at its brightest.
    const Placement spot = Center(240, -6);
    const DoneParts done = BuildDoneButton(bar, spot, {floor, &Floor::OnClickDoneBtn});
    floor.m_BtnDone = done.button;
    floor.m_NotiDoneBtn = done.halo;
    floor.m_FirstHandTut = kit::HandFromAbove(bar, "DoneHand", spot.Shift(0, 16)).GetNode();
}

}  // namespace

SupermarketMainPanel& BuildShoppingFloor(Node& parent) {
    auto& floor = kit::Group(parent, "Floor").Add<Floor>();
    BuildAisle(floor);
    BuildWayButtons(floor);

    // A third of a tall screen's extra height goes below the basket.
    Node& bar = kit::Group(floor, "Bar", Anchored({0.5f, 0.3f}, {0, -226}));
    floor.m_PhoneAvatar = BuildStreamerPhone(bar, Center(-252, 8), {floor, &Floor::OnClickPhone});
    BuildBasket(floor, bar);
    BuildDone(floor, bar);

    // A customer's order passes over the shelves for a few seconds, as a notice does.
    Node& order = kit::Overlay(kit::Group(bar, "OrderSpot", Center(-206, 226)));
    order.SetScale(0.68f);
    floor.m_RecommendPanel = BuildSupermarketRequestPanel(order, "Order", Center());
    return floor;
}

}  // namespace scoop
