/*
 * Builds the node trees of the ingredient screens: the row of trays, the picker and the ingredient
 * guide. A builder adds the component to its node, lays out the pieces from back to front, and
 * stores in the component's shared fields those that the controller changes later. Cells, slots
 * and guide rows are not made here: their builders are handed over as templates, and the holders
 * for them start empty. The picker and the guide begin hidden and wait for their Show.
 */
#include <array>

#include "modes/serving/serving_views.hpp"
#include "modes/supermarket_parttime/parttime/ingredients/pj_ingredient_hint_controller.hpp"
#include "modes/supermarket_parttime/parttime/ingredients/pj_ingredient_item.hpp"
#include "modes/supermarket_parttime/parttime/ingredients/pj_select_ingredients_controller.hpp"
#include "modes/supermarket_parttime/parttime/ingredients/pj_tray_controller.hpp"
#include "modes/supermarket_parttime/parttime/part_time_views.hpp"
#include "modes/supermarket_parttime/parttime/pj_customer_controller.hpp"
#include "shell/kit/kit.hpp"
#include "shell/sound/sound_button.hpp"

namespace scoop::parttime {
namespace {

using kit::Tone;
using Picker = PJSelectIngredientsController;

// In the order of the categories.
constexpr std::array kTabIcons{"flour", "eggs", "mint", "strawberries", "chocolate"};

// One template serves both the picker's cells and its tray slots, and PJIngredientItem::UpdateUI
// decides which pieces show. The two tinted cards come after the plain one and before the picture,
// so they change the ground without covering the ingredient.
void BuildIngredientItem(Node& root) {
    auto& item = root.Add<PJIngredientItem>();
    root.Place(Center().Size(142, 146));
    kit::Card(root, "Card", Stretch());
    item.getMoreMask = kit::Card(root, "Special", Stretch(), Tone::Lilac).GetNode();
    item._highlightBG = kit::Card(root, "RightChoice", Stretch(), Tone::Gold).GetNode();
    item.ingredientImage = kit::Icon(root, "Picture", Stretch(Insets{14, 9, 14, 52}));
    TextStyle name = kit::kBody.Size(20);
    name.lineSpacing = 0.72f;
    item.ingredientName = kit::Label(root, "Name", Bottom(33).Size(126, 52), "", name);
    const kit::LabelParts price = kit::Pill(root, "Price", TopRight(48, 12).Size(98, 32), "", "gold");
    item.purchaseHolder = price.node;
    item.ingredientPrice = price.label;
    // This badge and the price pill overlap in the same corner, which works because UpdateUI shows
    // at most one of them.
    item.adHolder = kit::AdBadge(root, TopRight(22, 16).Size(54)).GetNode();
    item._highlightAnim = Highlight(root, TopLeft(18, 20));
    // The button is bound to the component and not to an ingredient, so a reused cell reports
    // whatever it holds when it is tapped.
    kit::MakeButton(root, {item, &PJIngredientItem::OnClickIngredient});
}

void BuildTrayItem(Node& root) {
    auto& tray = root.Add<PJTrayItem>();
    root.Place(Center().Size(190, 160));
    kit::Icon(root, "Plate", Center(0, -14).Size(190, 134), Drawing("plate"));
    tray.plusImage = kit::Icon(root, "Plus", Center(0, -4).Size(62), Drawing("plus"));
    kit::Bob(tray.plusImage, 3);
    tray.ingredientImage = kit::Icon(root, "Picture", Center(0, 22).Size(126));
}

// The name and the hint share the height of 124: the name runs from 8 to 46 (124 - 78) below the
// top, and the hint from 44 to 110 (124 - 14), which leaves it room for more than one line.
void BuildGuideRow(Node& root) {
    auto& row = root.Add<PJIngredientHintItem>();
    root.Place(Center().Size(496, 124));
    kit::Card(root, "Card", Stretch());
    row.ingredientImage = kit::Icon(root, "Picture", Left(66, 3).Size(92));
    row.ingredientName =
        kit::Label(root, "Name", Stretch(Insets{128, 8, 16, 78}), "", kit::kBody.Size(26).Align(HAlign::Left));
    row.ingredientHint =
        kit::Label(root, "Hint", Stretch(Insets{128, 44, 16, 14}), "", kit::kSmall.Size(21).Align(HAlign::Left));
}

// The tab number ties everything together here: it is the category's value, one more than the
// icon's index, and one more than the marker's place among its siblings.
void BuildTabs(Picker& picker, Node& pantry) {
    // The unchosen backs have a group of their own because SwitchTab goes through all the children
    // of tabHolder and counts them. Anything but a marker in there would shift the numbers.
    Node& unchosen = kit::Group(pantry, "TabBacks");
    picker.tabHolder = kit::Group(pantry, "TabMarkers");
    for (int tab = 1; tab <= std::ssize(kTabIcons); ++tab) {
        // Tab 3 is the middle one of five, so the offsets run -242, -121, 0, 121, 242, with a gap
        // of 5 between tabs 116 wide. Another number of tabs needs another middle.
        const Placement place = Top(54, (tab - 3) * 121.0f).Size(116, 76);
        kit::Panel(unchosen, "Back", place, "tab_off");
        kit::Panel(picker.tabHolder, "Marker", place, "tab_on");
        Node& button = kit::Group(pantry, "Tab" + EnumName(static_cast<PJIngredientCategory>(tab)), place);
        kit::Icon(button, "Icon", Center(0, 3).Size(60), std::string("Images/Products/Kitchen/") + kTabIcons[tab - 1]);
        // The tab is captured by value, since the loop variable is gone by the time of a tap.
        kit::MakeButton(button, [&picker, tab] { picker.SwitchTab(tab); });
        button.Require<SoundButton>().m_ButtonSoundType = ButtonSoundType::Tab;
    }
}

// Nothing refers to these two objects by name: constructing them is what registers the builders.
// The picker's AddItem asks for the part by the last piece of this path, so the two must change
// together.
const RegisterTemplate kIngredientItem("Prefabs/UI/PartTimeJob/PJIngredientItem", BuildIngredientItem);
const RegisterTemplate kTrayItem("Prefabs/UI/PartTimeJob/PJTrayItem", BuildTrayItem);

}  // namespace

// The whole group is a single button, so a tap anywhere on the row goes to OnClickTray without
// telling which tray was hit.
PJTrayController& BuildTrays(kit::NodeArg parent, const Placement& placement) {
    CanvasGroup& group = kit::FadeGroup(parent, "Trays", placement.Size(600, 170));
    auto& trays = group.GetNode().Add<PJTrayController>();
    trays.trayGroupCanvas = group;
    trays.trayHolder = kit::Row(group, "Row", Stretch(), 8);
    trays.tut_hand = kit::Hidden(kit::Hand(group, "Hand", Center())).GetNode();
    kit::MakeButton(group, {trays, &PJTrayController::OnClickTray});
    return trays;
}

Picker& BuildPicker(kit::NodeArg parent) {
    auto& picker = kit::Hidden(kit::Touchable(parent, "Picker")).Add<Picker>();
    // The pantry keeps the height of its three rows from the bottom of the screen, and the bakery's counter stands on
    // it, with the bakery's wall above that as high as the screen goes.
    constexpr float kPantryTop = 572;
    // Three rows of 146 with two gaps of 9 take 456, which fits the cell grid's height of 460. The
    // grid starts 104 below the pantry's top and so ends at 564, inside the 572.
    constexpr int kPantryRows = 3;
    constexpr float kCellsTop = 104;
    constexpr Vec2 kCell{144, 146};
    constexpr float kCellGap = 9;
    constexpr float kCounterTop = kPantryTop + 164;
    kit::Fill(picker, "Paint", Stretch(), Color::Hex(0xd3f4e8));
    kit::Piece(picker, "Wall", Bottom(kCounterTop), Drawing("wall"));
    // This copy never walks, so its bubble and timer can be its own, and vanish with it.
    PJCustomerController& customer = BuildCustomer(picker, Bottom(kPantryTop + 16, -196), 0.8f);
    BuildOrderBubble(customer, customer, Center(314, 442));
    serving::BuildTimer(customer, customer, Center(226, 494).Size(92));
    picker.customerController = customer;

    // Added after the customer, so that it is drawn in front of the figure, whose feet are at 588,
    // well below the counter's line at 736.
    kit::Piece(picker, "Counter", Bottom(kCounterTop), Drawing("counter"));
    // Three columns of 136 with two gaps of 10 take 428 of the 440. The three match the picker's
    // default number of trays.
    picker.selectedIngredientHolder =
        kit::Grid(picker, "Slots", Bottom(kPantryTop + 80, -84).Size(440, 138), {136, 138}, 3, 10);
    // The back key leaves by the same way as the button, so Hide's clearing up and its report of a
    // finished guide happen in both cases.
    kit::WithBackKey(kit::RoundButton(picker, "DoneButton", Bottom(kPantryTop + 80, 226).Size(124), "glyph_check",
                                      {picker, &Picker::Hide}, Tone::Green));

    // Stretched across the screen and 24 wider, so it sticks out by 12 at each side. It also
    // starts 20 below the bottom edge, and the extra 20 of height brings its top back to exactly
    // kPantryTop.
    const Placement pantryPlace{{0, 0}, {1, 0}, {0.5f, 0}, {0, -20}, {24, kPantryTop + 20}};
    Node& pantry = kit::Panel(picker, "Pantry", pantryPlace, Drawing("pantry")).GetNode();
    BuildTabs(picker, pantry);
    // A ledge under each row, so that a short list leaves empty shelves rather than a bare pantry.
    for (int row = 0; row < kPantryRows; ++row)
        kit::Panel(pantry, "Shelf",
                   Top(kCellsTop + kCell.y - 24 + row * (kCell.y + kCellGap)).Size(604, 34).Pivot(0.5f, 1),
                   Drawing("pantry_shelf"));
    // Comes after the shelves so that the cells stand in front of them: the first row of cells
    // spans 104 to 250 from the top, and its shelf begins at 226. Both step by 155 for each row, a
    // cell and a gap.
    picker.ingredientHolder =
        kit::Grid(pantry, "Cells", Top(kCellsTop).Size(612, 460).Pivot(0.5f, 1), kCell, 4, kCellGap);

    picker.txtMoney = kit::Pill(picker, "Gold", TopLeft(120, 50).Size(190, 52), "", "gold").label;
    Button& book = kit::PictureButton(picker, "RecipeButton", TopRight(66, 56).Size(100), Drawing("book"),
                                      {picker, &Picker::OnClickRecipe});
    picker.btnRecipe = book.GetNode();
    // The tip and the hand share one node, so that Show and OnClickRecipe can switch both
    // together.
    picker.tutHand = kit::Group(picker, "Guide");
    kit::Bubble(picker.tutHand, "Tip", Bottom(kPantryTop + 296, -30).Size(440, 140),
                kit::Loc("PartTimeJob/book_tip", "Every recipe that you find goes into your book!"), kit::Tail::None);
    kit::Hand(picker.tutHand, "Hand", TopRight(76, 72)).flipX = true;
    return picker;
}

PJIngredientHintController& BuildIngredientGuide(kit::NodeArg parent) {
    auto& guide = kit::Hidden(kit::Group(parent, "IngredientGuide")).Add<PJIngredientHintController>();
    kit::Dim(guide);
    Node& body = kit::Frame(guide, Center(0, -40).Size(590, 920), kit::Loc("PartTimeJob/guide", "Ingredients"),
                            {guide, &PJIngredientHintController::Hide})
                     .body;
    guide.hintHolder = kit::ScrollList(body, "List", Stretch(), Axis::Vertical, 8).content;
    // This template belongs to the guide alone and is not registered under a path. Initialize
    // makes the rows from it.
    guide.itemPrefab = Template("Row", BuildGuideRow);
    return guide;
}

}  // namespace scoop::parttime
