/*
 * Builds the node tree of the lunch live and hands its parts to the controller. The shared live
 * supplies the layers for food, cursor and interface, and the drink, the tray, the sip and the
 * goal bar are hung on them. The end popup is registered separately as a template.
 */
#include "live/ending/end_live_view.hpp"
#include "live/session/live_view.hpp"
#include "modes/lunch_milktea/lunch/live/lunch_live_controller.hpp"
#include "modes/lunch_milktea/lunch/live/lunch_mukbang_item.hpp"
#include "modes/lunch_milktea/lunch/live/popup_end_live_lunch.hpp"
#include "modes/lunch_milktea/lunch/lunch_views.hpp"
#include "shell/widgets/counting_label.hpp"

namespace scoop {
namespace {

void BuildPlates(LunchLiveController& live, Node& table) {
    Node& tray = kit::Group(table, "Tray", Center(-66, -164));
    CanteenPiece(tray, "Picture", "tray");
    // Plates are added in the order of the compartments, which matters because LayOutPlates pairs
    // them with the tray's data by position.
    for (int number = 1; const TrayCompartment& compartment : kTrayCompartments) {
        Node& node = BuildCompartment(tray, "Plate" + std::to_string(number), compartment);
        auto& plate = node.Add<LunchMukbangItem>();
        // The name above has used the number already, so Plate1 gets index 1.
        plate.m_Index = number++;
        plate.m_SlotType = compartment.type;
        // Relies on BuildCompartment having made a child of this name.
        plate.m_FoodContainer = node.Find("Food");
        live.m_ListFoodLive.emplace_back(plate);
    }
}

void BuildGoal(LunchLiveController& live, Node& ui) {
    Node& goal = kit::Group(ui, "Goal", TableEdge().Shift(-40, -348).Size(440, 40));
    live.m_UnlockGoalOBJ = goal;
    live.m_UnlockProgress = kit::ProgressBar(goal, "Bar", Center().Size(440, 40), kit::Tone::Gold);
    const TextStyle figures = kit::kOutlined.Size(26).OneLine();
    // Points and goal stand at equal distances left and right of the slash. The points are a
    // counting label, while the goal is plain text.
    live.m_UnlockProgressText =
        kit::Label(goal, "Points", Center(-38, 0).Size(60, 40), "0", figures).GetNode().Add<CountingLabel>();
    kit::Label(goal, "Slash", Center(), "/", figures);
    live.m_UnlockProgressGoal = kit::Label(goal, "Needed", Center(38, 0).Size(60, 40), "0", figures);
    Image& prize = kit::Card(goal, "Prize", Right(-34, 22).Size(96), kit::Tone::Gold);
    live.m_UnlockIcon = kit::Icon(prize, "Icon", Center(0, 2).Size(76));
    kit::Lock(prize, TopRight(6, 6).Size(36));
}

const RegisterTemplate kEndPopup("Prefabs/UI/Popup/PopupEndLiveLunch", [](Node& root) {
    BuildEndLivePopup(root.Add<PopupEndLiveLunch>(), kit::Tone::Green);
});

}  // namespace

LunchLiveController& BuildLunchLive(Node& parent) {
    auto& live = kit::Group(parent, "LunchLive").Add<LunchLiveController>();
    // Comes before the rest, as the groups below need the layers that it returns.
    const LiveParts parts = BuildLive(live, {.location = GameEnums::LiveLocation::Lunch});
    live.m_DrinkContainer = kit::Group(parts.food, "Drink", Center(250, -220));
    BuildPlates(live, parts.food);
    // Lies in the cursor's layer and not with the food, apart from the glass on the table that it
    // stands in for.
    live.m_CharacterDrinkContainer = kit::Group(parts.cursor, "Sip", TableEdge().Shift(0, 150));
    BuildGoal(live, parts.ui);
    return live;
}

}  // namespace scoop
