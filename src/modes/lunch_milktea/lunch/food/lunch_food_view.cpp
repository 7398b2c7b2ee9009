// The templates of the lunch's foods and drinks, drawn from their looks (docs/assets.md).
#include "live/food/food_view.hpp"
#include "modes/lunch_milktea/lunch/food/lunch_food_state.hpp"
#include "modes/lunch_milktea/lunch/live/lunch_drink_mukbang_item.hpp"
#include "modes/lunch_milktea/lunch/lunch_views.hpp"
#include "modes/lunch_milktea/lunch/unlock/lunch_utils.hpp"

namespace scoop {
namespace {

// Where the portion of that number, from 1, lies in a full slot. The first to be eaten is in front, and the last put.
Vec2 SpotOf(int number, int capacity, LunchSlotType size) {
    // Portion 1 is the lowest of the three, and the other two lie behind it on either side.
    constexpr Vec2 kOfThree[] = {{0, -16}, {54, 22}, {-54, 22}};
    if (capacity == 1) return {0, 8};
    if (capacity == 3) return kOfThree[number - 1];
    const Vec2 front = size == LunchSlotType::Big ? Vec2(46, -4) : Vec2(26, -6);
    // Spreads the portions evenly on a line from front right to back left. With 4 in a big slot,
    // portion 2 is a third of the way, at about (15, 4). A capacity of 1 has returned above, so
    // the divisor is not zero.
    return Lerp(front, Vec2(-front.x, 20), (number - 1.0f) / (capacity - 1));
}

// A soup's bowl stays, and the soup in it sinks; any other food loses a portion.
void DrawPortions(Node& parent, const FoodLook& look, int state, int capacity, LunchSlotType size) {
    if (const Picture bowl = look.Part("_plate")) {
        parent.SetScale(size == LunchSlotType::Big ? 1.6f : 1.3f);
        kit::Piece(parent, "Bowl", Center(), bowl);
        // The state after the last portion is the bowl alone.
        if (state > capacity) return;
        // In state 3 of 4 half is eaten, so the soup lies 6 lower and is drawn at 0.75 of its
        // size.
        const float eaten = (state - 1.0f) / capacity;
        Node& soup = kit::Group(parent, "Soup", Center(0, -12 * eaten));
        soup.SetScale(1 - 0.5f * eaten);
        kit::Piece(soup, "Picture", Center(), look.Part());
        return;
    }
    // Goes from the back to the front, so that the next portion to be eaten is drawn last, over
    // the others. The state past the capacity draws nothing.
    for (int number = capacity; number >= state; --number)
        kit::Piece(parent, "Portion", Center(SpotOf(number, capacity, size)), look.Part());
}

void BuildSpoonedFood(LunchFoodState& view, const FoodLook& look, LunchSlotType size) {
    view.m_Container = kit::Group(view, "Container", Center());
    // One state more than there are portions: the last is the emptied slot. It is also what shows
    // while the final portion is on the tool.
    for (int state = 1; state <= view.maxState + 1; ++state) {
        view.m_FoodStates.emplace_back(kit::Group(view.m_Container, "State", Center()));
        DrawPortions(*view.m_FoodStates.back(), look, state, view.maxState, size);
    }
    view.m_Spoon = kit::Hidden(kit::Group(view, "Cursor", Center()));
    // The tip is set off from the cursor's centre, and it is the tip, with the morsel on it, that
    // the live follows toward the mouth.
    view.m_SpoonRect = kit::Marker(view.m_Spoon, "Tip", Center(-40, 36).Size(100));
    kit::Piece(view.m_SpoonRect, "Tool", Center(), "Images/Food/Tools/" + look.tool);
    DrawLunchMorsel(view.m_SpoonRect, look);
}

// A piece is carried itself instead of on a tool, and what is left of it is put back after its
// last bite.
LunchFoodState& BuildPiece(Node& node, const FoodLook& look) {
    auto& piece = node.Add<LunchFoodState>();
    piece.m_UseTool = piece.m_HideSubStateWhenEaten = false;
    piece.maxState = look.BiteCount();
    piece.m_Container = kit::Group(node, "Container", Center());
    // State 1 has no bite taken, so a piece of 3 bites gets 4 pictures, and state 4 is its
    // leftover.
    for (int taken = 0; taken <= look.BiteCount(); ++taken)
        piece.m_FoodStates.emplace_back(DrawBittenFood(piece.m_Container, "State", look, taken));
    if (const Picture wrapped = look.Part("_wrapped")) {
        // Set only when the look has a wrapped picture; ResetPieces then shows the wrapper in
        // place of the first state.
        piece.m_NeedPeeling = true;
        piece.m_PeelState = kit::Piece(piece.m_Container, "Wrapped", Center(), wrapped).GetNode();
    }
    piece.m_Spoon = kit::Hidden(kit::Group(node, "Cursor", Center()));
    piece.m_SpoonRect = kit::Marker(piece.m_Spoon, "Tip", Center(0, 24).Size(120));
    return piece;
}

void BuildFoodOfPieces(LunchFoodState& view, const FoodLook& look, LunchSlotType size) {
    view.m_UseSubState = true;
    view.m_UseTool = view.m_HideLaterState = view.m_HideSubStateWhenEaten = false;
    for (int number = 1; number <= view.maxState; ++number) {
        Node& node = kit::Group(view, "Piece", Center(SpotOf(number, view.maxState, size)));
        // Pieces are built from number 1 up, so putting each new one first among its siblings
        // leaves piece 1 in front.
        node.SetAsFirstSibling();
        // The same node serves as the state's picture and as the piece's view, so hiding a state
        // hides the whole piece.
        view.m_FoodStates.emplace_back(node);
        view.m_SubStates.emplace_back(BuildPiece(node, look));
    }
    // Needs the finished list of pieces: until here all the pictures of a piece are still showing.
    view.ResetPieces();
}

Template::View FindFoodView(const std::string& name, LunchSlotType size) {
    const LunchFoodSO* food = LunchUtils::FindFood(name);
    const FoodLook* look = FoodLook::Find(name);
    if (!food || !look || CapacityOf(*food, size) < 1) return {};
    // Captures by value because the function runs after the finder has returned; the record and
    // the look are held as pointers and must outlive it.
    return [=](Node& root) {
        auto& view = root.Add<LunchFoodState>();
        view.maxState = CapacityOf(*food, size);
        view.animType = look->animType;
        view.foodTaste = look->foodTaste;
        view.foodSound = look->foodSound;
        (look->tool.empty() ? BuildFoodOfPieces : BuildSpoonedFood)(view, *look, size);
        // Comes after the building, since it can only switch pictures that are already in the
        // list.
        view.SetState(1);
    };
}

Template::View FindDrink(const std::string& name) {
    const LunchFoodSO* record = LunchUtils::FindFood(name);
    const FoodLook* look = FoodLook::Find(name);
    // A food that is not drunk gets no view here, even if its name is known.
    if (!record || !look || look->animType != FoodAnimType::Drink) return {};
    return [=](Node& root) {
        auto& drink = root.Add<LunchDrinkMukbangItem>();
        drink.m_DrinkData = record;
        drink.m_Look = look;
        BuildEdibleFood(drink, *look);
        // Only the width is changed. CopyState relies on the height to centre its copy.
        root.SetSize({130, root.Size().y});
    };
}

Template::View FindUnlockPicture(const std::string& name) {
    const LunchFoodSO* food = LunchUtils::FindFood(name);
    if (!food) return {};
    return [food](Node& root) { kit::Icon(root, "Picture", Center().Size(240), food->icon); };
}

// A finder for a folder receives just the name, so the slot size is bound here and in the next
// registration.
const RegisterTemplateFolder kSmall("Prefabs/Lunch/Small",
                                    [](const auto& name) { return FindFoodView(name, LunchSlotType::Small); });
const RegisterTemplateFolder kBig("Prefabs/Lunch/Big",
                                  [](const auto& name) { return FindFoodView(name, LunchSlotType::Big); });
const RegisterTemplateFolder kDrinks("Prefabs/Lunch/DrinkItem", FindDrink);
const RegisterTemplateFolder kUnlockPictures("Prefabs/Lunch/Unlock", FindUnlockPicture);

}  // namespace

void DrawLunchMorsel(kit::NodeArg parent, const FoodLook& look) {
    const Picture morsel = look.Part("_morsel");
    // Without a morsel of its own, a food uses its main picture, shrunk to 104 and raised by 18.
    kit::Icon(parent, "Morsel", morsel ? Center() : Center(0, 18).Size(104), morsel ? morsel : look.Part());
}

}  // namespace scoop
