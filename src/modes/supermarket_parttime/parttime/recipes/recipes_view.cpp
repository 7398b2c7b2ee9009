/*
 * Builds the nodes of the recipe screens and hands their parts to the controllers that drive them.
 * The method item and the recipe hint are registered as templates under prefab paths, while the
 * row of cooking methods and the recipe book are built directly under a given parent. BuildCard
 * makes both the card of the current order and the cells of the book's list, and each card gets
 * its row of pictures from BuildRecipeSequence.
 */
#include "modes/supermarket_parttime/parttime/part_time_views.hpp"
#include "modes/supermarket_parttime/parttime/recipes/pj_cooking_method_controller.hpp"
#include "modes/supermarket_parttime/parttime/recipes/pj_recipe_controller.hpp"
#include "modes/supermarket_parttime/parttime/recipes/pj_recipe_hint_controller.hpp"
#include "modes/supermarket_parttime/parttime/recipes/pj_recipe_item.hpp"
#include "shell/kit/kit.hpp"

namespace scoop::parttime {
namespace {

using kit::Tone;

// RecipeSequence::Show goes through the pictures built here, so a fourth ingredient would have no
// picture. A higher number also needs a wider row in BuildRecipeSequence.
constexpr int kMostIngredients = 3;
// The list's cellSize uses this too, so cards and cells change size together.
constexpr Vec2 kCardSize{510, 184};

void BuildMethodItem(Node& root) {
    auto& item = root.Add<PJCookingMethodItem>();
    root.Place(Center().Size(262, 106));
    item.sprSelected = kit::Art::Toned("button", Tone::Gold).picture;
    item.sprUnselected = kit::Art::Toned("button", Tone::Plain).picture;
    // The two sprites are set first, because the panel starts out with the unselected one.
    item.imgBackground = kit::Panel(root, "Background", Stretch(), item.sprUnselected);
    item.cookingImage = kit::Icon(root, "Picture", Left(60, 6).Size(76));
    item.cookingName = kit::Label(root, "Name", Stretch(Insets{104, 6, 16, 18}), "", kit::kBody.Size(30).OneLine());
    item._highlightAnim = Highlight(root, TopLeft(10, 10));
    kit::MakeButton(root, {item, &PJCookingMethodItem::OnClick});
}

PJRecipeItem& BuildCard(kit::NodeArg parent, const Placement& placement, Tone tone) {
    Image& paper = kit::Card(parent, "PJRecipeItem", placement.Size(kCardSize), tone);
    auto& card = paper.GetNode().Add<PJRecipeItem>();
    card.bgImage = paper;
    // Taken from the finished paper, so the unlocked sprite carries the card's tone; the locked
    // one is grey whatever the tone.
    card.bgUnlockedSprite = paper.picture;
    card.bgLockedSprite = kit::Art::Toned("card", Tone::Grey).picture;
    card.suggestionImage = kit::Icon(card, "Picture", Left(84, 20).Size(122));
    card.lockedImg = kit::Lock(card, Center(0, 4).Size(100)).GetNode();
    card.recipeId = kit::Pill(card, "Number", BottomLeft(84, 32).Size(112, 34), "", {}, Tone::Pink).label;
    Node& lines = kit::Column(card, "Lines", Stretch(Insets{156, 6, 14, 12}), 0);
    card.recipeHint1 = kit::Label(lines, "Hint", Center().Size(336, 76), "", kit::kBody.Size(22));
    card.recipe = BuildRecipeSequence(lines, Center());
    card.recipeHint2 = kit::Hidden(kit::Label(lines, "DebugHint", Center().Size(336, 22), "", kit::kSmall.OneLine()));
    kit::MakeTappable(card, {card, &PJRecipeItem::OnClick});
    return card;
}

void BuildRecipeHint(Node& root) {
    auto& hint = root.Add<PJRecipeHintController>();
    root.Place(Stretch());
    kit::Dim(root);
    const kit::FrameParts frame = kit::Frame(root, Center().Size(600, 420), "", {hint, &PJRecipeHintController::Hide});
    hint.rectTransform = frame.panel.GetNode();
    hint.showMRECBannerPosition = kit::Marker(root, "BesideAd", Center(0, 220));
    hint.txtRecipeNumber = frame.title;
    hint.trayHolder = kit::Row(frame.body, "Trays", TopBand(170), 0);
    hint.trayHolder->SetScale(0.9f);
    Node& method = InstantiatePart("PJCookingMethodItem", frame.body, "Method");
    // Only the position changes here: the item keeps the 262 by 106 that its own template gave it.
    method.Place(Bottom(60).Size(method.Size()));
    hint.cookingMethodItem = method.Require<PJCookingMethodItem>();
    root.SetActive(false);
}

const RegisterTemplate kMethodItem("Prefabs/UI/PartTimeJob/PJCookingMethodItem", BuildMethodItem);
const RegisterTemplate kRecipeHint("Prefabs/UI/PartTimeJob/PJRecipeHint", BuildRecipeHint);

}  // namespace

// Pictures and crosses are added in turn and the method last, so cross i stands right after
// ingredient i, which is the order RecipeSequence::Show counts on. With everything shown the
// pictures take 4 x 64 + 3 x 22 = 322, which fits the row's width of 330.
RecipeSequence BuildRecipeSequence(kit::NodeArg parent, const Placement& placement) {
    RecipeSequence sequence;
    Node& row = kit::Row(parent, "Recipe", placement.Size(330, 68), 1);
    sequence.sequenceContainer = row;
    for (int i = 0; i < kMostIngredients; ++i) {
        sequence.m_IngredientsImage.push_back(kit::Icon(row, "Ingredient", Center().Size(64)));
        sequence.m_Crosses.push_back(kit::Icon(row, "Plus", Center().Size(22), Drawing("plus")).GetNode());
    }
    sequence.m_Method = kit::Icon(row, "Method", Center().Size(64));
    return sequence;
}

PJCookingMethodController& BuildCookingMethods(kit::NodeArg parent, const Placement& placement) {
    CanvasGroup& group = kit::FadeGroup(parent, "Methods", placement.Size(600, 110));
    auto& methods = group.GetNode().Add<PJCookingMethodController>();
    methods.cookingMethodGroupCanvas = group;
    // The row is built empty and given to the controller as the holder of its items.
    methods.cookingMethodHolder = kit::Row(group, "Row", Stretch(), 24);
    return methods;
}

PJRecipeController& BuildRecipeBook(kit::NodeArg parent, const std::string& name) {
    auto& book = kit::Hidden(kit::Group(parent, name)).Add<PJRecipeController>();
    kit::Dim(book);
    const kit::FrameParts frame =
        kit::StillFrame(book, Center(0, -40).Size(600, 930), kit::Loc("PartTimeJob/recipe_book", "Recipe book"),
                        {book, &PJRecipeController::Hide});
    kit::WithBackKey(*frame.close);
    book.animShowUI = frame.panel.GetNode().Add<AnimShowUI>(AnimType::MoveUp);
    kit::Label(frame.body, "OrderTitle", TopBand(36, -6), kit::Loc("PartTimeJob/this_order", "This order"),
               kit::kSmall.Size(24));
    book.currentRecipeItem = BuildCard(kit::Group(frame.body, "Current", Top(124)), Center(), Tone::Gold);
    kit::Label(frame.body, "ListTitle", TopBand(36, 222), kit::Loc("PartTimeJob/my_recipes", "My recipes"),
               kit::kSmall.Size(24));
    // The well starts at 260 and the list at 266, and the other sides differ by 6 as well, so the
    // well shows as an even rim around the list. Move the two together.
    kit::Well(frame.body, "Well", Stretch(Insets{-6, 260, -6, -6}));

    auto& list = kit::Viewport(frame.body, "List", Stretch(Insets{0, 266, 0, 0})).Add<PJRecipeListAdapter>();
    // A card takes its size from BuildCard and not from the cell, so the cellSize below has to
    // match it.
    list.cellTemplate = Template("Cell", [](Node& cell) { BuildCard(cell, Center(), Tone::Plain); });
    list.cellSize = kCardSize;
    list.spacing = {0, 8};
    book.recipeListAdapter = list;
    book.handTut = kit::Hidden(kit::Hand(frame.close, "Hand", Center())).GetNode();
    return book;
}

}  // namespace scoop::parttime
