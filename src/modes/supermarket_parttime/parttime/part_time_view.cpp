/*
 * Builds the part-time job's screen and its unlock popup in code, and registers both builders
 * under template paths. BuildPopup adds the popup and the game controller to the root; the helpers
 * then create the nodes and fill the controller's fields, directly or through what they return.
 * Later nodes are drawn over earlier ones, so the order of the build calls is the order of the
 * layers. Some calls also read fields that an earlier call has filled, so moving one can break the
 * next.
 */
#include "foundation/components/back_button.hpp"
#include "modes/serving/serving_views.hpp"
#include "modes/supermarket_parttime/part_time_job_config_so.hpp"
#include "modes/supermarket_parttime/parttime/ingredients/pj_ingredient_hint_controller.hpp"
#include "modes/supermarket_parttime/parttime/ingredients/pj_select_ingredients_controller.hpp"
#include "modes/supermarket_parttime/parttime/ingredients/pj_tray_controller.hpp"
#include "modes/supermarket_parttime/parttime/part_time_views.hpp"
#include "modes/supermarket_parttime/parttime/pj_customer_controller.hpp"
#include "modes/supermarket_parttime/parttime/pj_done_controller.hpp"
#include "modes/supermarket_parttime/parttime/pj_game_controller.hpp"
#include "modes/supermarket_parttime/parttime/pj_panels.hpp"
#include "modes/supermarket_parttime/parttime/popup_part_time_job.hpp"
#include "modes/supermarket_parttime/parttime/recipes/pj_cooking_method_controller.hpp"
#include "modes/supermarket_parttime/parttime/recipes/pj_recipe_controller.hpp"
#include "shell/kit/kit.hpp"

namespace scoop::parttime {
namespace {

using kit::Tone;

// Played in two places: at the counter after a failed dish, through failAnim, and on the result
// screen of a shift without pay.
constexpr char kBurntRig[] = "Animation/PartTime/Burnt";
// The counter's far edge, and where the customer waits behind it.
constexpr float kCounterY = -40;
constexpr float kCustomerX = -180;

// Greys a button that still answers, to say what is missing.
class GreyedLook : public Component {
public:
    // The look follows the component's own enabled state, so the holder of btnCookEffect greys the
    // button or restores it by switching this component, and the button keeps taking clicks.
    void OnEnable() override { kit::SetGreyed(*this, true); }
    void OnDisable() override { kit::SetGreyed(*this, false); }
};

// On a panel that opens over another: the back key then closes only the upper one.
class TakesBackKey : public Component {
public:
    // The back button is looked up once, here, so the panel beneath must be built, with its button
    // in it, before this component is added.
    explicit TakesBackKey(kit::NodeArg beneath) : m_Beneath(beneath->GetInChildren<BackButton>(true)) {}

    // The reference is used unchecked: a panel without a BackButton must not be passed as the one
    // beneath.
    void OnEnable() override { m_Beneath->SetEnabled(false); }
    void OnDisable() override { m_Beneath->SetEnabled(true); }

private:
    Ref<BackButton> m_Beneath;
};

// Three desserts side by side, the middle one in front.
void ShowDesserts(kit::NodeArg parent, const Placement& placement) {
    // The middle dessert is added after its neighbours, which puts it in front. It is 190 wide and
    // reaches from -95 to 95, while the left one, 140 wide around -140, ends at -70, so they
    // overlap by 25 on either side.
    Node& group = kit::Group(parent, "Desserts", placement);
    kit::Rays(group, Center().Size(250));
    kit::Icon(group, "Left", Center(-140, -16).Size(140), "Images/Products/strawberry_shortcake_whole");
    kit::Icon(group, "Right", Center(140, -16).Size(140), "Images/Products/mango_tart_whole");
    kit::Bob(kit::Icon(group, "Middle", Center().Size(190), "Images/Products/vanilla_ice_cream_whole"), 6);
    kit::Sparkles(group, "Sparkles", Center().Size(420, 180));
}

// Layers the shop from back to front: the wall and awning, the customer, the counter, and then
// what must stay readable above the counter.
void BuildShop(Node& root, PJGameController& game) {
    kit::Fill(root, "Paint", Stretch(), Color::Hex(0xd3f4e8));
    kit::Piece(root, "Wall", Center(0, kCounterY), Drawing("wall"));
    kit::Piece(root, "Awning", Top(), Drawing("awning"));
    // The feet stand at -40 - 140 = -180, well below the counter's edge, so the counter that is
    // added later hides the legs.
    PJCustomerController& customer = BuildCustomer(root, Center(kCustomerX, kCounterY - 140), 0.92f);
    // The customer's floor stands 180 left of the centre. Moving the exit 180 to the right cancels
    // that offset.
    customer.customerExitPosition->Place(customer.customerExitPosition->GetPlacement().Shift(-kCustomerX, 0));
    game.customerController = customer;
    kit::Piece(root, "Counter", Center(0, kCounterY), Drawing("counter"));
    // The bubble and the timer come after the counter, or it would cover their lower parts. This
    // is why they are not built together with the figure.
    BuildOrderBubble(customer, root, Center(120, 292));
    serving::BuildTimer(customer, root, Center(256, kCounterY + 6));
}

// Makes a group and a button of the same size inside it. The group goes out through the holder
// argument, for the game to scale and show, while the button is returned so that the caller can
// reach its label or add a badge.
Button& AddActionButton(Ref<Node>& holder, Node& root, const std::string& name, const Placement& placement,
                        kit::Handler onClick, Tone tone) {
    holder = kit::Group(root, name, placement);
    return kit::TextButton(holder, name + "Button", Center().Size(placement.size), "", std::move(onClick), tone);
}

void BuildTable(Node& root, PJGameController& game) {
    PJCookingMethodController& methods = BuildCookingMethods(root, Center(0, -344));
    game.cookingMethodController = methods;
    const auto title = [&](const char* name, const kit::Caption& caption) -> Node& {
        // Plain on the counter's cream: an outline this small would close the gaps between the words.
        return kit::Label(methods, name, Center(0, 74).Size(560, 36), caption, kit::kBody.Size(26).OneLine()).GetNode();
    };
    // Both titles stand on the same spot. ResetGame turns on at most one of them, depending on how
    // many cooking methods exist. As children of the methods' node they come and go with it.
    game.titleSelectCookingMethod = title("Title", kit::Loc("PartTimeJob/choose_method", "How do you make it?"));
    game.titleSelectOneCookingMethod = title("OnlyTitle", kit::Loc("PartTimeJob/tap_method", "Tap to prepare it"));
    game.trayController = BuildTrays(root, Center(0, -164));

    // The three buttons share a row: this one covers -120 to 120, and Skip, 176 wide around -220,
    // ends at -132. That leaves a gap of 12, and the same on the Suggest side, so a wider button
    // needs new positions.
    Button& cook = AddActionButton(game.btnCook, root, "Cook", Center(0, -466).Size(240, 100),
                                   {game, &PJGameController::MakeProduct}, Tone::Green);
    game.txtCook = kit::LabelOf(cook);
    // Added to the button's own node and not to its holder, because the component greys the node
    // it sits on.
    game.btnCookEffect = cook.GetNode().Add<GreyedLook>();
    game.txtSkip = kit::LabelOf(AddActionButton(game.btnSkip, root, "Skip", Center(-220, -466).Size(176, 84),
                                                {game, &PJGameController::SkipCustomer}, Tone::Berry));
    Button& suggest = AddActionButton(game.btnSuggest, root, "Suggest", Center(220, -466).Size(176, 84),
                                      {game, &PJGameController::OnClickSuggest}, Tone::Sky);
    game.txtSuggest = kit::LabelOf(suggest);
    // As a child of the button the badge moves and scales with it, but the game still switches it
    // separately, according to the hint step.
    game.btnSuggestAd = kit::AdBadge(suggest, TopRight(20, 0).Size(54)).GetNode();
}

void BuildDisplays(Node& root, PJGameController& game) {
    const kit::LabelParts earned = kit::Pill(root, "Earned", Top(54, -20).Size(200, 56), "0", "gold");
    // Initialize reads this node's anchored position as the place where flying gold ends, so the
    // pill must have its final placement before the game is initialized.
    game.rewardHolder = earned.node;
    game.txtEarned = earned.label;
    game.goldFlyPos = kit::Marker(root, "BonusFly", Center(60, 100));
    game.failAnim = kit::Skeleton(root, "Burnt", Center(0, -330), kBurntRig, {}, 1.2f);
    // Covers what has been added so far, the top bar and the burnt rig included. The book, the
    // found product and the product holder are added later and stay visible above it, so they must
    // not be moved in front of this line.
    game.maskFindNewRecipe = kit::Fill(root, "Mask", Stretch(), Color::Hex(0x2e1824));
    game.iconRecipeBook = kit::Icon(root, "Book", Center(0, -330).Size(230), Drawing("book")).GetNode();
    // Grows and shrinks with the book, so that the discovery says what was found.
    kit::Label(game.iconRecipeBook, "Caption", Bottom(-44).Size(440, 70),
               kit::Loc("PartTimeJob/find_new_recipe", "New recipe!"), kit::kTitle.Size(46).OneLine());
    game.productNewRecipeRectTransform = kit::Marker(root, "ProductFound", Center(0, 40));
    // Has to come before the picture, whose parent is the productHolder. The second placement is
    // the customer's spot at the counter's edge.
    serving::BuildProductHolder(game, root, Center(0, -230), Center(kCustomerX, kCounterY));
    game.imgProduct = kit::Icon(game.productHolder, "Picture", Center().Size(190));
    serving::BuildAnnouncements(game, root, Center(0, 90), Center(0, 380));
}

// Fills the room that the shared start panel leaves free. The well takes the top 226 units and the
// rules begin at 232, so a taller well must push the rules down too.
PJStartPlayController& BuildStartPanel(Node& root) {
    auto& panel = kit::Group(root, "StartPanel").Add<PJStartPlayController>();
    Node& room = serving::BuildStartPanel(panel, kit::Loc("PartTimeJob/title", "Part-time job"));
    ShowDesserts(kit::Well(room, "Well", TopBand(226)), Center());
    kit::Label(room, "Rules", TopBand(110, 232),
               kit::Loc("PartTimeJob/rules", "Cook what the customers ask for, to earn gold and learn new recipes!"),
               kit::kBody.Size(26));
    // The panel only passes the click on. PJGameController::Initialize gives it the callback that
    // opens the ingredient guide.
    kit::IconTextButton(room, "GuideButton", Bottom(46).Size(380, 84), "glyph_book",
                        kit::Loc("PartTimeJob/guide", "Ingredients"),
                        {panel, &PJStartPlayController::OnClickIngredientHint}, Tone::Lilac);
    return panel;
}

// Builds the two layouts between which PresentResult chooses. The shared serving screen is the
// success layout, and the fail layout is added beside it under the same controller.
PJDoneController& BuildResultScreen(Node& root) {
    auto& done = kit::Group(root, "ResultScreen").Add<PJDoneController>();
    Node& success = serving::BuildResultScreen(done);
    done.successHolder = success;
    // Read after the shared screen is built, since that call creates the normal customers' badge.
    // The badge starts in the middle, and slides to the marker 112 to the left only when VIPs
    // brought gold; the VIP badge stands 112 to the right, so the two end up 224 apart.
    const Placement middle = done.normalCusomerHolder->GetPlacement();
    done.normalCustomerMove = kit::Marker(success, "BesideVip", middle.Shift(-112, 0));
    const serving::BadgeParts vip = serving::ServedBadge(success, "Vip", middle.Shift(112, 0), Tone::Gold);
    kit::Icon(vip.icon, "Crown", Top(-8).Size(64), Drawing("crown"));
    done.vipCustomerHolder = vip.node;
    done.vipCustomerIcon = vip.icon;
    done.txtVIPCustomer = vip.count;

    done.failHolder = kit::Hidden(kit::Group(done, "Fail"));
    Node& body =
        kit::Frame(done.failHolder, Center(0, -60).Size(560, 620), kit::Loc("Common/game_over", "Shift over!")).body;
    done.failAnimation = kit::Skeleton(body, "Burnt", Bottom(130), kBurntRig);
    kit::Label(body, "Message", BottomBand(90), kit::Loc("PartTimeJob/no_pay", "No pay this time."));
    // The fail layout needs exits of its own, because those of the success layout are hidden along
    // with it.
    serving::BuildResultExits(done, done.failHolder);
    return done;
}

// Assembles the whole screen from back to front: shop, table, displays, then the panels that open
// over them.
void BuildPopup(Node& root) {
    auto& popup = root.Add<PopupPartTimeJob>();
    kit::ScreenRoot(root);
    auto& game = root.Add<PJGameController>();
    popup.gameController = game;
    // Must be set before the game is initialized, which takes the available products from it and
    // hands it to the picker, the books and the guide.
    game.pjConfig = &PartTimeJobConfigSO::Get();
    BuildShop(root, game);
    BuildTable(root, game);
    serving::BuildTopBar(game, root);
    BuildDisplays(root, game);
    game.selectIngredientsController = BuildPicker(root);
    // The books are added after the picker because they open over it.
    game.recipeController = BuildRecipeBook(root, "RecipeBook");
    game.recipeDebugController = BuildRecipeBook(root, "DebugRecipeBook");
    game.startPlayController = BuildStartPanel(root);
    game.ingredientHintController = BuildIngredientGuide(root);
    // The guide opens over the start panel, which must already exist here to have its back button
    // found.
    game.ingredientHintController->GetNode().Add<TakesBackKey>(game.startPlayController);
    // Either book can lie over the picker. While one is open the picker's back button is off, so
    // one press of the back key does not close both.
    for (const auto& book : {game.recipeController, game.recipeDebugController})
        book->GetNode().Add<TakesBackKey>(game.selectIngredientsController);
    game.doneController = BuildResultScreen(root);
    game.confirmEndController = kit::Group(root, "QuitPanel").Add<PJConfirmEndController>();
    serving::BuildConfirmPanel(*game.confirmEndController);
}

void BuildUnlockPopup(Node& root) {
    auto& popup = root.Add<PopupUnlockPartTimeProduct>();
    kit::PopupRoot(root);
    Node& body = kit::Frame(root, Center().Size(560, 610), kit::Loc("PartTimeJob/on_sale_title", "Now on sale!"),
                            {popup, &PopupUnlockPartTimeProduct::OnClickClose})
                     .body;
    // The well is 240 high and the message starts at 250, which leaves 10 between them.
    ShowDesserts(kit::Well(body, "Well", TopBand(240)), Center());
    kit::Label(body, "Message", TopBand(130, 250),
               kit::Loc("PartTimeJob/on_sale_message", "Your new recipes are waiting in the supermarket's fridges."));
    kit::Shiny(kit::IconTextButton(body, "ShopButton", Bottom(52).Size(400, 100), "glyph_cart",
                                   kit::Loc("PartTimeJob/go_to_shop", "Go shopping"),
                                   {popup, &PopupUnlockPartTimeProduct::OnClickGoToShop}));
}

// These objects register the builders from their constructors, before the program's main code
// runs. The path is the key by which a template is found: the folder is the one in
// kPartTimeTemplates, and the last part is the name to ask for.
const RegisterTemplate kPopup("Prefabs/UI/PartTimeJob/PopupPartTimeJob", BuildPopup);
const RegisterTemplate kUnlockPopup("Prefabs/UI/PartTimeJob/PopupUnlockPartTimeProduct", BuildUnlockPopup);

}  // namespace

// Starts in "idle", the animation to which SetHighlight returns when a mark is switched off.
Rig& Highlight(kit::NodeArg parent, const Placement& placement) {
    return kit::Skeleton(parent, "Highlight", placement, "Animation/PartTime/Highlight", "idle");
}

PJCustomerController& BuildCustomer(kit::NodeArg parent, const Placement& feet, float scale) {
    // The outer node keeps the waiting place and the inner one carries the customer, so the
    // customer can walk off and come back to its own zero whatever the placement is.
    auto& customer = kit::Group(kit::Group(parent, "Floor", feet), "Customer", Center()).Add<PJCustomerController>();
    // Added before the figure so that the shine lies behind it. Sizes and offsets are multiplied
    // by the scale: at 0.92 the centre of the shine is 331.2 above the feet and the rays measure
    // 478.4.
    customer.vipLook = kit::Hidden(kit::Group(customer, "VipLook", Center(0, 360 * scale)));
    kit::Rays(customer.vipLook, Center().Size(520 * scale), Color::Hex(0xffcf40));
    kit::Sparkles(customer.vipLook, "Sparkles", Center().Size(340 * scale));
    serving::BuildCustomer(customer, scale);

    // Comes after serving::BuildCustomer, which provides the skeleton that the follower needs. The
    // crown hangs from this node and so moves with the head bone.
    Node& head = kit::Group(customer, "Head", Center());
    head.Add<BoneFollower>(customer.skeletonGraphic, "head");
    customer.crown =
        kit::Hidden(kit::Icon(head, "Crown", Center(0, 236 * scale).Size(112 * scale), Drawing("crown"))).GetNode();
    return customer;
}

void BuildOrderBubble(PJCustomerController& customer, kit::NodeArg parent, const Placement& top) {
    customer.normalBackground = Drawing("bubble_normal").picture;
    customer.vipBackground = Drawing("bubble_vip").picture;
    // The pivot is the middle of the top edge, so the bubble keeps its top in place and grows
    // downwards when its content gets longer.
    customer.imgBackground = kit::Panel(parent, "Order", top.Size(390, 160).Pivot(0.5f, 1), customer.normalBackground);
    Node& bubble = kit::Hidden(customer.imgBackground->GetNode());
    // The column stacks its children in the order they are added: sentence, recipe, bonus. As it
    // fits itself to them, ShowOrder has to rebuild the layout after it changes a text or shows a
    // part.
    auto& column = bubble.Add<LinearLayout>(Axis::Vertical, 2);
    column.padding = {30, 16, 4, 24};
    column.fitContents = true;
    customer.orderHolder = bubble;
    customer.txtOrder = kit::Label(bubble, "Sentence", Center().Size(324, 120), "", kit::kBody.Size(27));
    customer.recipe = BuildRecipeSequence(bubble, Center());

    // Caption, coin and amount take 110 + 40 + 116 plus two gaps of 8, which is 282 of the 320
    // units. ShowOrder shows the row for a VIP only.
    Node& bonus = kit::Row(bubble, "Bonus", Center().Size(320, 42), 8);
    customer.bonusContainer = bonus;
    customer.txtBonus =
        kit::Label(bonus, "Caption", Center().Size(110, 40), kit::Loc("PartTimeJob/vip_bonus", "Bonus:"),
                   kit::kBody.Size(26).Colored(kit::kChocolate).OneLine());
    kit::Icon(bonus, "Gold", Center().Size(40), "gold");
    customer.txtBonusGoldReward =
        kit::Label(bonus, "Amount", Center().Size(116, 42), "+2000", kit::kAmount.Size(28).Outlined(4, kit::kPlum));
}

}  // namespace scoop::parttime
