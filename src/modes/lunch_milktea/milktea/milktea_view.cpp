/*
 * Builds the milk-tea scene as a tree of nodes and hands its parts to the controllers that use
 * them. BuildMilkteaScene puts the scene and game components on the root, then adds canvases for
 * the shop, the orders and the interface, and the counter in the world. The helpers above it each
 * build one area and store what they made in a controller's fields. Order matters: a line that
 * reads such a field, like the remake button's or the reward holder's, has to follow the call that
 * fills it.
 */
#include "modes/lunch_milktea/milktea/milktea_view.hpp"

#include "foundation/screen/my_safe_area_detector.hpp"
#include "modes/lunch_milktea/milktea/make_milk_tea_controller.hpp"
#include "modes/lunch_milktea/milktea/milktea_customer_controller.hpp"
#include "modes/lunch_milktea/milktea/milktea_game_controller.hpp"
#include "modes/lunch_milktea/milktea/milktea_panels.hpp"
#include "modes/lunch_milktea/milktea/milktea_scene.hpp"
#include "modes/serving/serving_views.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

// The shop floor lies behind the world, so that the counter hides the customer's legs. The order is in front of it,
// so that the bottles that pour never hide it.
constexpr int kShopOrder = -100;
constexpr int kOrderOrder = 5;
constexpr int kInterfaceOrder = 10;

// One controller owns both the figure and its order, but they hang under different canvases: the
// customer and its timer go into the shop at -100, the bubble into the orders at 5. That split is
// what lets the world be drawn between them.
MilkteaCustomerController& BuildCustomer(Node& shop, Node& orders) {
    auto& customer = shop.AddChild("Customer", Center(0, 20)).Add<MilkteaCustomerController>();
    serving::BuildCustomer(customer, 0.88f);
    serving::BuildTimer(customer, shop, Center(-244, 362).Size(124));
    Node& bubble = kit::Bubble(orders, "Order", Center(222, 290).Size(184, 300), {}, kit::Tail::Left, 30).node;
    customer.orderHolder = bubble;
    // At 0.74 the drink takes about 155 x 266, which fits the bubble's 184 x 300 with some 14
    // units to spare on either side.
    customer.m_OrderOBJ = BuildMilkteaDrink(bubble, "Drink", Center(0, 4), 0.74f);
    kit::Appear(bubble);
    return customer;
}

// Needs the controller that BuildMilkteaCounter returns, so the counter has to be built first. A
// click goes straight to that controller, which also gets the button's node.
void BuildRemakeButton(Node& canvas, MakeMilkTeaController& making) {
    Button& remake = kit::RoundButton(canvas, "RemakeButton", Center(-252, 212).Size(88), "glyph_refresh",
                                      {making, &MakeMilkTeaController::OnClickRemakeMilktea}, kit::Tone::Lilac);
    kit::Label(remake, "Caption", Bottom(-12).Size(150, 36), kit::Loc("Milktea/remake", "Remake"),
               kit::kOutlined.Size(24).OneLine());
    making.m_BtnRemake = remake.GetNode();
}

void BuildStartPanel(MilkteaStartPlayController& panel) {
    using enum MilkTea_Topping;
    using Tea = MilkTea_TeaWater;
    Node& room = serving::BuildStartPanel(panel, kit::Loc("GameFeatures/Milktea", "Milk Tea"));
    Image& well = kit::Well(room, "Menu", TopBand(320));
    kit::Rays(well, Center().Size(310));
    BuildMilkteaDrink(well, "Left", Center(-150, -26), 0.6f)
        .SetMilkTeaFromModel({{Jelly_Cheese, Boba_Brown}, Tea::Green});
    BuildMilkteaDrink(well, "Right", Center(150, -26), 0.6f)
        .SetMilkTeaFromModel({{Boba_White, Jelly_Strawberry}, Tea::Green});
    // The middle drink spans x from -84 to 84 and the left one ends at -150 + 63 = -87, so a
    // larger scale for any of them makes them overlap.
    BuildMilkteaDrink(well, "Middle", Center(), 0.8f).SetMilkTeaFromModel({{Boba_Black, Jelly_Coconut}, Tea::Orange});
    kit::Sparkles(well, "Sparkles", Center().Size(420, 260));
    kit::Label(room, "Intro", BottomBand(104, 4),
               kit::Loc("Milktea/intro", "Make each drink just like the order before time runs out!"));
}

void BuildPanels(Node& canvas, MilkteaGameController& game) {
    auto& start = kit::Group(canvas, "StartPanel").Add<MilkteaStartPlayController>();
    BuildStartPanel(start);
    game.startPlayController = start;
    game.confirmEndController = kit::Group(canvas, "ConfirmPanel").Add<MilkteaConfirmEndController>();
    serving::BuildConfirmPanel(*game.confirmEndController);
    game.doneController = kit::Group(canvas, "ResultPanel").Add<MilkteaDoneController>();
    serving::BuildResultScreen(*game.doneController);
}

}  // namespace

MilkteaObjectUI& BuildMilkteaDrink(kit::NodeArg parent, const std::string& name, const Placement& placement,
                                   float scale) {
    auto& drink = parent->AddChild(name, placement).Add<MilkteaObjectUI>();
    // Only the rig is scaled, not the node, so the offset has to shrink with it to keep the cup
    // centred. At 0.6 the rig's origin lies 106.8 below the centre, just above the drink's lower
    // edge at 108.
    drink.m_Anim = kit::Skeleton(drink, "Cup", Center(0, -178 * scale), kMilkteaCupRig, "idle_cup", scale);
    return drink;
}

void BuildMilkteaScene(Node& root) {
    auto& scene = root.Add<MilkteaScene>();
    auto& game = root.Add<MilkteaGameController>();
    scene.gameController = game;

    Node& shop = root.AddChild("Shop").Add<Canvas>(kShopOrder).GetNode();
    kit::Piece(shop, "Wall", Center(), "Images/Milktea/shop_wall");
    Node& orders = root.AddChild("Orders").Add<Canvas>(kOrderOrder).GetNode();
    game.customerController = BuildCustomer(shop, orders);
    game.m_MakeMilkTeaController = BuildMilkteaCounter(root);

    Node& canvas = root.AddChild("Canvas").Add<Canvas>(kInterfaceOrder).GetNode();
    BuildRemakeButton(canvas, *game.m_MakeMilkTeaController);
    Node& topBar = kit::Group(canvas, "TopBar");
    topBar.Add<MySafeAreaDetector>();
    serving::BuildTopBar(game, topBar);
    // It hangs from the screen's top, between the buttons, however tall the screen and so wherever the awning ends.
    kit::Piece(topBar, "Sign", Top(58), "Images/Milktea/shop_sign");
    // The holder is found through the label inside it, so this has to come after the top bar.
    game.rewardHolder = game.txtServedCustomer->GetNode().Parent();
    serving::BuildProductHolder(game, canvas, Center(0, 10), Center(200, 240));
    // This extra node between the holder and the drink gives the game something to transform
    // without touching the holder's own placement.
    game.m_ProductTransform = kit::Group(game.productHolder, "Scaled", Center());
    game.m_Product = BuildMilkteaDrink(game.m_ProductTransform, "Drink", Center(), 0.6f);
    serving::BuildAnnouncements(game, canvas, Center(0, 260), Center(0, -212).Size(620, 84));
    BuildPanels(canvas, game);
}

}  // namespace scoop
