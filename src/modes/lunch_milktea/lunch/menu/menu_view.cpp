/*
 * Builds the food menu as a tree of nodes and hands the parts that change during play to its
 * LunchTakeFoodPanel. BuildLunchMenu lays the backdrop first, then the shelf, the tray, and last
 * the phone, the Done button and the hand, so that later parts lie in front. The shelf picks its
 * foods from the lunch database, and a pan gets its looks up front: idle, held, carried and, for a
 * food with a goal, locked. The tray gets one LunchSlot for each entry of kTrayCompartments.
 */
#include "content/game_resource_manager.hpp"
#include "live/food/food_look.hpp"
#include "modes/lunch_milktea/lunch/lunch_views.hpp"
#include "modes/lunch_milktea/lunch/menu/lunch_food_item.hpp"
#include "modes/lunch_milktea/lunch/menu/lunch_slot.hpp"
#include "modes/lunch_milktea/lunch/menu/lunch_take_food_panel.hpp"
#include "modes/lunch_milktea/lunch/unlock/lunch_utils.hpp"
#include "modes/mode_views.hpp"

namespace scoop {
namespace {

using Menu = LunchTakeFoodPanel;

constexpr Vec2 kPanCell{178, 204};
constexpr float kShelfHeight = 204;

// The food in its pan, standing on the node's pivot; its front portion may be out.
Node& DrawHelping(Node& pan, const std::string& name, const LunchFoodSO& food, const FoodLook& look, bool whole) {
    // The pivot on the bottom edge keeps the food's foot at -44 whatever is drawn in the group.
    Node& node = kit::Group(pan, name, Center(0, -44).Pivot(0.5f, 0).Size(160, 130));
    // A food with a "_plate" part is a single picture, so a missing portion shows as a smaller
    // one, 148 instead of 160. Other foods are heaped from portions, and the front one is left
    // out.
    if (look.Part("_plate")) {
        kit::Icon(node, "Pot", Center().Size(whole ? 160 : 148), food.icon);
        return node;
    }
    for (const float x : {-34, 34}) kit::Icon(node, "Portion", Center(x, 16).Size(96), food.icon);
    if (whole) kit::Icon(node, "Portion", Center(0, -8).Size(120), food.icon);
    return node;
}

void BuildLock(LunchFoodItem& item, const FoodLook& look) {
    item.m_LockState = DrawHelping(item.GetNode(), "Locked", *item.m_FoodData, look, true);
    // Tint before the lock, the badge and the bubble are added: the search goes through the
    // children, and would grey them too.
    for (Image* portion : item.m_LockState->GetAllInChildren<Image>(true)) portion->color = Color::Hex(0xc4b8c4);
    kit::Lock(item.m_LockState, Center(-48, -28).Size(52));
    kit::AdBadge(item.m_LockState, Center(50, -28).Size(52));
    item.m_LockIcon =
        kit::Bubble(item.m_LockState, "LockBubble", Center(0, 56).Size(170, 64), kit::Loc("Lunch/locked", "Locked"))
            .node;
}

void BuildPan(Node& node, const LunchFoodSO& food, const FoodLook& look) {
    auto& item = node.Add<LunchFoodItem>();
    item.m_FoodData = &food;
    // A goal row means that the food can be locked, not that it still is. What the player owns is
    // not asked here.
    item.m_CheckLocked = LunchUtils::FindGoal(food.namecode_enum) != nullptr;
    CanteenPiece(node, "Pan", "pan");
    item.m_IdleState = DrawHelping(node, "Idle", food, look, true);
    item.m_NonIdleState = DrawHelping(node, "Held", food, look, false);
    if (item.m_CheckLocked) BuildLock(item, look);
    kit::Label(node, "Name", Center(0, -72).Size(154, 46), kit::Loc("Lunch/" + food.namecode + "_name", food.namecode),
               kit::kBody.Size(20));

    // What the finger carries rides over the shelf and the tray.
    item.m_Spoon = kit::Overlay(kit::Hidden(kit::Group(node, "Carried", Center())));
    item.m_Spoon->Add<Canvas>(static_cast<int>(PopupOrder::FullScreen) + 1);
    item.m_Spoon->SetScale(1.25f);
    // A food without a tool is carried as a bare portion. Otherwise the spoon is drawn first and
    // the morsel after it, so that the morsel lies on the spoon.
    if (look.tool.empty()) {
        kit::Icon(item.m_Spoon, "Portion", Center(0, 16).Size(110), food.icon);
        return;
    }
    kit::Piece(item.m_Spoon, "Spoon", Center(), "Images/Food/Tools/spoon");
    DrawLunchMorsel(item.m_Spoon, look);
}

void BuildShelf(Menu& menu) {
    // Drinks have no views, and combined dishes are only made on the tray.
    std::vector<const LunchFoodSO*> foods;
    // The look is checked here because the loop below dereferences the same lookup. The list, and
    // later the items, hold pointers to the database's records, so these must stay in place while
    // the menu lives.
    for (const LunchFoodSO& food : GameResourceManager::getInstance().LunchDatabase())
        if (food.smallState && food.m_ChildFoods.empty() && FoodLook::Find(food.namecode)) foods.push_back(&food);

    CanteenPiece(menu, "Buffet", "buffet", UnderTop(kShelfHeight));
    // The shelf's width follows from the number of foods, so they are collected before it is
    // built.
    menu.m_ScrollRect = BuildLunchShelf(menu, kShelfHeight, kPanCell, static_cast<int>(foods.size()));
    for (int index = 0; const LunchFoodSO* food : foods) {
        Node& node = kit::Touchable(menu.m_ScrollRect->content, food->namecode, ShelfCell(index++, kPanCell));
        BuildPan(node, *food, *FoodLook::Find(food->namecode));
    }
    // The shelf is two cells tall, so one cell's height from its middle is its edge. 204 - 204 +
    // 30 puts the marker at 30, slightly inside that edge.
    menu.m_LimitTransform = kit::Marker(menu, "ScrollLimit", UnderTop(kShelfHeight - kPanCell.y + 30));
}

void BuildTray(Menu& menu) {
    Node& spot = kit::Group(menu, "TraySpot", Center(0, -222));
    // The resting scale sits on a node of its own. A scale set on the container multiplies with
    // it, so 1.3 there shows as 1.352, and going back to 1 restores the tray.
    spot.SetScale(1.04f);
    menu.m_TrayContainer = kit::Group(spot, "Tray", Center());
    CanteenPiece(menu.m_TrayContainer, "Picture", "tray");
    // Numbers start at 1 and follow the order of the table: the first node is "Slot1" and its
    // m_SlotIndex is 1. The increment comes after both uses.
    for (int number = 1; const TrayCompartment& compartment : kTrayCompartments) {
        Node& node = BuildCompartment(menu.m_TrayContainer, "Slot" + std::to_string(number), compartment);
        auto& slot = node.Add<LunchSlot>();
        slot.m_SlotIndex = number++;
        slot.m_SlotType = compartment.type;
        // BuildCompartment makes this child, and the two must agree on its name.
        slot.m_FoodContainer = node.Find("Food");
        slot.m_Highlight = kit::Panel(node, "Highlight", Stretch(2), "Images/Lunch/Canteen/slot_glow").GetNode();
        // The glow is made after the food's node, so it has to be moved back to shine from behind
        // the food.
        slot.m_Highlight->SetAsFirstSibling();
        menu.m_ListLunchSlot.emplace_back(slot);
    }
}

}  // namespace

LunchTakeFoodPanel& BuildLunchMenu(Node& parent) {
    auto& menu = kit::Group(parent, "Menu").Add<Menu>();
    BuildCanteen(menu, UnderTop(0));
    BuildShelf(menu);
    BuildTray(menu);
    // The phone and the button keep to the corners, clear of the tray when it grows on a wide screen, and they lie in
    // front of it, nearer the player.
    CanteenPiece(menu, "Cutlery", "cutlery", OverBottom(-478));
    menu.m_PhoneAvatar = BuildStreamerPhone(menu, BottomLeft(74, 94), {menu, &Menu::OnClickPhone});
    const DoneParts done = BuildDoneButton(menu, BottomRight(80, 88), {menu, &Menu::OnClickDoneBtn});
    menu.m_BtnDone = done.button;
    menu.m_NotiDoneBtn = done.halo;
    menu.m_HandTutorial = kit::Hand(menu, "Hand", Center());
    return menu;
}

}  // namespace scoop
