/*
 * Builds the lunch step in which a drink is picked: a cooler shelf with one cell per drink, a
 * corner for clear water, and two screens hidden until needed, the zoom and the water machine. The
 * panel keeps references to them and runs the step; here taps are only tied to their handlers. A
 * drink's tap goes to its own LunchDrinkItem first, the water's straight to the panel.
 */
#include "content/game_resource_manager.hpp"
#include "engine/audio/audio.hpp"
#include "modes/lunch_milktea/lunch/drink/lunch_drink_item.hpp"
#include "modes/lunch_milktea/lunch/drink/lunch_take_clear_water.hpp"
#include "modes/lunch_milktea/lunch/drink/lunch_take_drink_panel.hpp"
#include "modes/lunch_milktea/lunch/lunch_views.hpp"
#include "modes/lunch_milktea/lunch/unlock/lunch_utils.hpp"

namespace scoop {
namespace {

constexpr Vec2 kDrinkCell{178, 262};
constexpr float kCoolerHeight = 146;
constexpr char kMachineRig[] = "Animation/Lunch/Water_Machine";

LunchDrinkItem& BuildDrink(Node& node, const LunchFoodSO& drink) {
    auto& item = node.Add<LunchDrinkItem>();
    item.m_FoodData = &drink;
    // A drink without an unlock goal gets false, and the panel then leaves it unlocked.
    item.m_CheckUnlock = LunchUtils::FindGoal(drink.namecode_enum) != nullptr;
    kit::MakeTappable(node, {item, &LunchDrinkItem::OnClickGetDrink});
    kit::Shadow(node, Center(0, -74).Size(160, 30));
    // The spare stays in the cooler when the front drink is taken and hidden. Both are in m_Item,
    // so a lock dims both.
    item.m_Item.emplace_back(kit::Icon(node, "Spare", Center(34, 14).Size(112, 158), drink.icon));
    item.m_LastDrink = kit::Icon(node, "Drink", Center(-14, 18).Size(140, 198), drink.icon);
    item.m_Item.push_back(item.m_LastDrink);
    item.m_LockState = kit::Group(node, "Locked");
    kit::Lock(item.m_LockState, Center(-48, -46).Size(52));
    kit::AdBadge(item.m_LockState, Center(50, -46).Size(52));
    kit::Label(node, "Name", Center(0, -107).Size(166, 46),
               kit::Loc("Lunch/" + drink.namecode + "_name", drink.namecode), kit::kBody.Size(20));
    return item;
}

void BuildCooler(LunchTakeDrinkPanel& panel) {
    // The drinks are gathered first because the shelf is built for their number. Clear water is
    // left out, as it has its own corner below.
    std::vector<const LunchFoodSO*> drinks;
    for (const LunchFoodSO& record : GameResourceManager::getInstance().LunchDatabase())
        if (!record.smallState && record.namecode_enum != LunchFoodNamecode::ClearWater) drinks.push_back(&record);

    CanteenPiece(panel, "Cooler", "cooler", UnderTop(kCoolerHeight));
    panel.m_ScrollRect = BuildLunchShelf(panel, kCoolerHeight, kDrinkCell, static_cast<int>(drinks.size()));
    for (int index = 0; const LunchFoodSO* drink : drinks) {
        Node& node = kit::Touchable(panel.m_ScrollRect->content, drink->namecode, ShelfCell(index++, kDrinkCell));
        panel.m_DrinkItems.emplace_back(BuildDrink(node, *drink));
    }
    // It lies in the shelf's content and so scrolls with the drinks.
    panel.m_HandTutorial = kit::Hand(panel.m_ScrollRect->content, "Hand", TopLeft(110, 130)).GetNode();
}

void BuildWaterCorner(LunchTakeDrinkPanel& panel) {
    Node& corner = kit::Touchable(panel, "Water", Center(0, -350).Size(460, 380));
    // The whole corner takes the tap, but only the glass is hidden and shown enlarged.
    kit::MakeTappable(corner, {panel, &LunchTakeDrinkPanel::OnClickTakeWater});
    CanteenPiece(corner, "Mat", "water_mat", Center(0, -110));
    CanteenPiece(corner, "Dispenser", "dispenser", Center(-104, -120));
    panel.m_ClearWaterGlass = kit::Icon(corner, "Glass", Center(120, -28).Size(140, 198), "Images/Lunch/Canteen/glass");
    kit::Sparkles(corner, "Sparkles", Center(120, -30).Size(150, 180));
    kit::Bob(
        kit::Bubble(corner, "Sign", Center(130, 100).Size(230, 76), kit::Loc("Lunch/ClearWater_name", "Clear Water"))
            .node,
        4);
}

LunchGetWaterScreen& BuildZoom(Node& parent) {
    auto& zoom = kit::Group(parent, "Zoom").Add<LunchGetWaterScreen>();
    kit::Dim(zoom);
    kit::Rays(zoom, Center().Size(760));
    zoom.m_Container = kit::Group(zoom, "Container", Center());
    // A drink's picture of 140 by 198 grows to 364 by about 515.
    zoom.m_ZoomedScale = 2.6f;
    kit::Sparkles(zoom, "Sparkles", Center().Size(480, 600));
    return kit::Hidden(zoom);
}

LunchTakeClearWater& BuildWaterMachine(Node& parent) {
    // The component is itself the press handler, so it sits on the touchable node.
    auto& machine = kit::Touchable(parent, "WaterMachine").Add<LunchTakeClearWater>();
    BuildCanteen(machine, Center(0, -220));
    machine.m_MachineWater = kit::Skeleton(machine, "Machine", Center(0, -400), kMachineRig);
    machine.m_PourWaterSound = machine.GetNode().Add<AudioSource>();
    machine.m_ProgressImage = kit::ProgressBar(machine, "Progress", Center(0, -480).Size(440, 44), kit::Tone::Sky);
    // The image is only the fill; its parent is taken so that the bar is hidden whole.
    machine.m_Bar = machine.m_ProgressImage->GetNode().Parent();
    machine.m_TutHand = kit::Hand(machine, "Hand", Center(10, 70), "hold").GetNode();
    return kit::Hidden(machine);
}

}  // namespace

LunchTakeDrinkPanel& BuildLunchDrinks(Node& parent) {
    auto& panel = kit::Group(parent, "Drinks").Add<LunchTakeDrinkPanel>();
    BuildCanteen(panel, UnderTop(-120));
    BuildCooler(panel);
    BuildWaterCorner(panel);
    panel.m_GetWaterScreen = BuildZoom(panel.GetNode());
    panel.m_TakeClearWaterPanel = BuildWaterMachine(panel.GetNode());
    return panel;
}

}  // namespace scoop
