/*
 * Fills the aisle with its sections: plain shelves, the offers, two prize machines and two
 * fridges. BuildFloorSections loads the stock lists and adds the sections one after another to the
 * scroll view's content, where a linear layout sets them side by side; the order of its calls is
 * thus the order along the aisle and in floor.shelves. Shelves are stocked here at once through
 * BuildStoreItem. A fridge gets just its body, doors and an empty grid, and later fetches its
 * items by name code from the template folder that is registered here.
 */
#include "content/game_resource_manager.hpp"
#include "engine/core/record_json.hpp"
#include "engine/render/effects.hpp"
#include "engine/ui/layout.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_frigde.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_machines.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_main_panel.hpp"
#include "modes/supermarket_parttime/supermarket/floor/supermarket_store_item.hpp"
#include "modes/supermarket_parttime/supermarket/offers/supermarket_sale_combo_shelf.hpp"
#include "modes/supermarket_parttime/supermarket/products.hpp"
#include "modes/supermarket_parttime/supermarket/supermarket_views.hpp"

namespace scoop {
namespace {

using Codes = std::vector<std::string>;

// What the plain shelves and the gift-box machine hold, by name code.
struct SupermarketFloorSO {
    Codes newArrival, fastFood, noodle, bakery, giftBoxes;
    RECORD_FIELDS(newArrival, fastFood, noodle, bakery, giftBoxes)
};

// The least length of a section along the aisle; on a wider screen each takes the screen's width, so that the one in
// front stands alone in the middle.
constexpr float kSectionWidth = 590;
constexpr float kAisleHeight = 1424;
// Two columns on three boards, so kBoardHeights needs at least three entries.
constexpr int kPlacesPerShelf = 6;
constexpr Vec2 kShelfPlace{240, 196};
// Four across fill the width of the two doors.
constexpr Vec2 kFridgePlace{SupermarketFrigde::kDoorTravel / 2, 176};

// Where one unit of a product stands, from the middle of its place on the board.
struct Unit {
    Vec2 foot;
    float side;
};
// The first unit is the large one in front; the two smaller ones stand 10 higher and to the sides,
// behind it.
const std::vector<Unit> kShelfUnits{{{0, -2}, 152}, {{-62, 8}, 112}, {{62, 8}, 112}};
const std::vector<Unit> kFridgeUnits{{{0, -2}, 100}};

// The price tag fills the bottom of the node, and the units stand on top of it.
void BuildStoreItem(Node& root, const SMItemSO& product, const std::vector<Unit>& units, Vec2 tagSize) {
    auto& item = root.Add<SupermarketStoreItem>();
    // The item keeps the address of the record, so the record has to outlive the node.
    item.m_SMItemData = &product;
    // One purchase for each unit that is built: three on a shelf, one in a fridge.
    item.m_BuyTime = static_cast<int>(units.size());
    for (const Unit& unit : units) {
        // The foot is counted from the top of the tag: on a shelf, with a tag 42 high, the front
        // unit stands 40 above the bottom of the node and the other two 50.
        Node& stand = ProductStand(root, "Unit", Bottom(tagSize.y).Shift(unit.foot.x, unit.foot.y), unit.side);
        // Puts each further unit behind those before it, so that the first of the list is in
        // front.
        stand.SetAsFirstSibling();
        ShowProduct(stand, product.name_code);
        item.m_Item.push_back(stand);
    }

    const Placement tag = Bottom(tagSize.y / 2 - 2).Size(tagSize);
    // A product for an advertisement shows "Free" on a wider tag and takes its tap through another
    // handler. It gets no m_PriceText, so code that writes a price has to allow for a null one.
    if (product.need_watch_ads) {
        kit::Pill(root, "Price", tag.Size(tagSize * Vec2(1.15f, 1)), kit::Loc("Common/free", "Free"), "ad",
                  kit::Tone::Sky);
        kit::MakeButton(root, {item, &SupermarketStoreItem::OnClickGetItemByAds});
    } else {
        item.m_PriceText = kit::Pill(root, "Price", tag, "", "gold").label;
        kit::MakeButton(root, {item, &SupermarketStoreItem::OnClickGetItem});
    }
}

// Makes the view for one name code on demand. An unknown code gives an empty view, and
// SupermarketFrigde tests the template that it finds before it builds anything from it.
Template::View FindFridgeItem(const std::string& code) {
    const SMItemSO* product = FindProduct(code);
    if (!product) return {};
    // The view holds the record's address and not a copy, so the record must still exist whenever
    // the view is built.
    return [product](Node& root) {
        root.Place(Center().Size(kFridgePlace));
        // Narrower than the place, so that no door's frame comes over a price.
        BuildStoreItem(root, *product, kFridgeUnits, {82, 32});
    };
}

// Registered while the program's static objects are set up, so that the folder is there before a
// fridge asks for "Prefabs/SupermarketStoreItem/" and a code.
const RegisterTemplateFolder kFridgeItems("Prefabs/SupermarketStoreItem", FindFridgeItem);

// The next section along the aisle, with a garland on the wall above it.
Node& AddSection(SupermarketMainPanel& floor, const std::string& name) {
    Node& section = kit::Group(floor.shopScroll->content, name, Center().Size(kSectionWidth, 900));
    MarketPiece(section, "Bunting", "Floor/bunting");
    // Sections are listed in the order of creation, so a section's index here is also its place
    // along the aisle, counted from 0.
    floor.shelves.push_back(section);
    return section;
}

void AddSign(Node& section, float height, const kit::Caption& title) {
    kit::Label(section, "Sign", Center(0, height).Size(286, 60), title, kit::kTitle.OneLine());
}

Node& AddShelf(SupermarketMainPanel& floor, const std::string& name, const std::string& look,
               const kit::Caption& title) {
    Node& shelf = AddSection(floor, name);
    MarketPiece(shelf, "Shelf", "Floor/shelf_" + look);
    AddSign(shelf, 413, title);
    return shelf;
}

// A short list is repeated until the shelf is full.
Node& Stock(Node& shelf, const Codes& codes) {
    constexpr Vec2 kTag{124, 42};
    // The test for an empty list also keeps the remainder below from dividing by zero. With four
    // codes, places 4 and 5 show codes 0 and 1 again; of a list longer than six, the rest is left
    // out.
    for (int place = 0; place < kPlacesPerShelf && !codes.empty(); ++place) {
        const SMItemSO* product = FindListedProduct(codes[place % codes.size()]);
        // An unknown code leaves its place empty; the products after it do not move up.
        if (!product) continue;
        // Even places are on the left, odd ones on the right, two to a board: place 3 is on the
        // right of the second board. The node's bottom lies 42 below the board's height, so the
        // tag hangs in front of the edge and the products stand on the board.
        const Placement spot = Center(place % 2 ? 124 : -124, kBoardHeights[place / 2] - kTag.y + kShelfPlace.y / 2);
        BuildStoreItem(kit::Group(shelf, product->name_code, spot.Size(kShelfPlace)), *product, kShelfUnits, kTag);
    }
    return shelf;
}

// This shelf has no list of its own: it follows the category in the database, in the database's
// order, and Stock shows the first six at most.
Codes PremiumCodes() {
    Codes codes;
    for (const SMItemSO& product : GameResourceManager::getInstance().SMDatabase())
        if (product.category == FoodCategory::Premium) codes.push_back(product.name_code);
    return codes;
}

void HeapPrizes(Node& machine, const Codes& prizes) {
    // The back row comes first and the lower front row after it, so that the front is drawn over
    // the back.
    constexpr Vec2 kFeet[] = {{-160, -8}, {-56, -2}, {52, -6},  {160, -4}, {-190, -76},
                              {-96, -80}, {0, -76},  {96, -80}, {186, -76}};
    Node& heap = kit::Group(machine, "Prizes", Center(0, 60).Size(430, 270));
    // Cuts off what sticks out of the window: the prize at -190 is 116 wide and would reach to
    // -248, while the heap ends at -215.
    heap.Add<RectMask>();
    for (std::size_t i = 0; i < std::size(kFeet) && !prizes.empty(); ++i) {
        Node& stand = ProductStand(heap, "Prize", Center(kFeet[i] - Vec2(0, 60)), 116);
        stand.SetRotation(i % 2 ? -8 : 8);
        // The added i / 4 shifts the choice by one after every four prizes. With four kinds the
        // back row shows 0, 1, 2, 3 and the front row 1, 2, 3, 0, 2, so that the front does not
        // simply repeat the back.
        ShowProduct(stand, prizes[(i + i / 4) % prizes.size()]);
    }
}

// Builds the parts that both machines share, from back to front: the wall, the heap, the caught
// prize, the claw, and the front that covers their edges. The caller sets what is special to its
// machine.
void BuildMachine(SupermarketPrizeMachine& machine, const std::string& look, const kit::Caption& title,
                  const Codes& prizes, kit::Handler play) {
    Node& node = machine.GetNode();
    MarketPiece(node, "Back", "Floor/" + look + "_back");
    HeapPrizes(node, prizes);
    machine.craneItemContainer = kit::Group(node, "Catch", Center().Size(120));
    machine.m_CraneAnimation = kit::Skeleton(node, "Claw", Center(), "Animation/Supermarket/Claw");
    // The caught prize hangs on the claw's "prize" bone, so its position at the moment of release
    // is where the flight to the basket starts.
    machine.craneItemContainer->Add<BoneFollower>(machine.m_CraneAnimation, "prize");
    kit::Sparkles(node, "Sparkles", Center(0, 120).Size(380, 320));
    MarketPiece(node, "Front", "Floor/" + look + "_front");
    AddSign(node, 375, title);

    const Placement face = Center(66, -222).Size(290, 100);
    Button& button = kit::TextButton(node, "PlayButton", face, kit::Loc("Common/free", "Free"), std::move(play));
    machine.craneFreeText = kit::LabelOf(button).GetNode();
    // Takes the place and style of the "Free" label, because the two share one spot on the button;
    // ResetCrane shows one and hides the other.
    machine.craneAdsText = kit::Label(button, "AdLabel", machine.craneFreeText->GetPlacement(),
                                      kit::Loc("Supermarket/play", "Play"), kit::LabelOf(button).style)
                               .GetNode();
    machine.craneAdIcon = kit::Icon(button, "AdIcon", Left(48, 5).Size(62), "ad").GetNode();
}

void AddCrane(SupermarketMainPanel& floor) {
    auto& crane = AddSection(floor, "Crane").Add<SupermarketCrane>();
    // Loaded before BuildMachine, which heaps up the prizes from this same configuration.
    crane.m_CraneItemConfig =
        LoadContent<SupermarketCraneConfigSO>("ScriptableObjects/DataConfig/SupermarketCraneConfigSO");
    BuildMachine(crane, "crane", kit::Loc("Supermarket/shelf_crane", "Lucky Dessert"),
                 crane.m_CraneItemConfig.listItems, {crane, &SupermarketCrane::OnClickPlayCrane});
    floor.m_Crane = crane;
}

void AddGiftMachine(SupermarketMainPanel& floor, const Codes& boxes) {
    auto& machine = AddSection(floor, "GiftMachine").Add<SupermarketGachaMachine>();
    machine.m_GachaBoxItemSO = boxes;
    BuildMachine(machine, "gift", kit::Loc("Supermarket/shelf_gift", "Gift Box"), boxes,
                 {machine, &SupermarketGachaMachine::OnClickPlayGacha});
    floor.m_GachaMachine = machine;
}

// A notice taped across the doors of a fridge that has nothing yet: the doors still open under it.
Node& BuildComingSoon(Node& fridge) {
    Node& sign = kit::Overlay(kit::Card(fridge, "ComingSoon", Center(0, 70).Size(370, 270), kit::Tone::Gold)).GetNode();
    sign.SetRotation(-3);
    kit::Bob(kit::Icon(sign, "Book", Top(4).Size(100), "glyph_book"), 4);
    kit::Label(sign, "Title", Top(94).Size(330, 56), kit::Loc("Common/coming_soon", "Coming soon!"), kit::kHeading);
    kit::Label(sign, "Hint", Bottom(84).Size(320, 110),
               kit::Loc("Supermarket/fridge_hint", "Recipes that you learn at your part-time job are sold here."),
               kit::kSmall.Size(25));
    return sign;
}

Node& BuildFridgeDoor(Node& fridge, const std::string& name, float side, kit::Handler onTap) {
    constexpr float kWidth = SupermarketFrigde::kDoorTravel;
    // The side is -1 for the left door and 1 for the right one. Shut, they reach from -200 to 0
    // and from 0 to 200, and so cover the grid's width of 400.
    Node& door = kit::Group(fridge, name, Center(side * kWidth / 2, 58).Size(kWidth, 556));
    // One picture serves both doors: the left one shows it as it is, the right one mirrored. Just
    // the glass is flipped, so the handle's offset still counts in the door's own direction.
    MarketPiece(door, "Glass", "Floor/fridge_door").GetNode().SetScale({-side, 1});
    // On the door's outer edge, which lies beside the fridge's side when the door is shut and between the middle two
    // prices of a row when it is open: no price stands under it either way.
    MarketPiece(door, "Handle", "Floor/fridge_handle", Center(side * kWidth / 2, 45));
    kit::MakeTappable(door, std::move(onTap));
    return door;
}

SupermarketFrigde& AddFridge(SupermarketMainPanel& floor, const std::string& name, PJCookingMethod method,
                             const kit::Caption& title) {
    Node& node = AddSection(floor, name);
    auto& fridge = node.Add<SupermarketFrigde>();
    fridge.frigdeType = method;
    fridge.pjConfig = &PartTimeJobConfigSO::Get();
    MarketPiece(node, "Body", "Floor/fridge_" + EnumName(method));
    AddSign(node, 389, title);
    // Four columns and three rows give 12 cells, as many as SupermarketFrigde::MAX_PRODUCT_COUNT
    // allows; raising that limit needs a larger grid.
    fridge.m_ProductHolder =
        kit::Grid(node, "Products", Center(0, 50).Size(kFridgePlace * Vec2(4, 3)), kFridgePlace, 4, 0);
    fridge.m_ProductHolder->Require<GridLayout>().align = {0, 1};
    // The order of creation is the order of drawing: the doors cover the products, the right door
    // lies over the left one, and the sign comes over both.
    fridge.m_LeftDoor = BuildFridgeDoor(node, "LeftDoor", -1, {fridge, &SupermarketFrigde::OnClickLeftDoor});
    fridge.m_RightDoor = BuildFridgeDoor(node, "RightDoor", 1, {fridge, &SupermarketFrigde::OnClickRightDoor});
    fridge.m_CommingSoon = BuildComingSoon(node);
    return fridge;
}

// The wall and the floor behind the sections, and one length more at either end.
void AddWalls(SupermarketMainPanel& floor) {
    // The anchors span the whole content, and the extra width of 1180 is split evenly, 590 past
    // each end.
    const Placement along{{0, 0.5f}, {1, 0.5f}, Vec2(0.5f), Vec2(0), {2 * kSectionWidth, kAisleHeight}};
    Node& walls = kit::Panel(floor.shopScroll->content, "Walls", along, "Images/Supermarket/Floor/aisle").GetNode();
    // Without this the layout would line the walls up as one more section and count their width in
    // the content's length.
    walls.Add<IgnoreLayout>();
    // The walls are added last, so they have to be moved behind the sections.
    walls.SetAsFirstSibling();
}

}  // namespace

void BuildFloorSections(SupermarketMainPanel& floor) {
    using kit::Loc;
    auto& sections = floor.shopScroll->content->Add<LinearLayout>();
    sections.align = {0, 0.5f};
    // The content grows with the number of sections, which gives the scroll view its range and the
    // walls their length.
    sections.fitContents = true;
    sections.pageLength = kSectionWidth;
    const auto stock = LoadContent<SupermarketFloorSO>("ScriptableObjects/DataConfig/SupermarketFloorSO");
    Node& first =
        Stock(AddShelf(floor, "NewArrival", "new", Loc("Supermarket/shelf_new", "New In!")), stock.newArrival);
    // The hand belongs to the top left product of the first shelf, whose place is centred at
    // (-124, board + 56). It is made after the stock, so that it lies over the products.
    floor.m_FirstHandTutItemSM = kit::Hand(first, "ProductHand", Center(-110, kBoardHeights[0] + 60)).GetNode();
    Stock(AddShelf(floor, "FastFood", "fast", Loc("Supermarket/shelf_fast_food", "Fast Food")), stock.fastFood);
    Stock(AddShelf(floor, "Noodle", "noodle", Loc("Supermarket/shelf_noodle", "Noodles")), stock.noodle);
    Stock(AddShelf(floor, "Bakery", "bakery", Loc("Supermarket/shelf_bakery", "Bakery")), stock.bakery);
    floor.m_SaleComboShelf =
        BuildOffers(AddShelf(floor, "Offers", "sale", Loc("Supermarket/shelf_sale", "Daily Deals")));
    AddCrane(floor);
    floor.m_PremiumShelfTransform =
        Stock(AddShelf(floor, "Premium", "premium", Loc("Supermarket/shelf_premium", "Premium")), PremiumCodes());
    kit::Sparkles(floor.m_PremiumShelfTransform, "Sparkles", Center(0, 40).Size(480, 580));
    AddGiftMachine(floor, stock.giftBoxes);
    floor.m_IceCreamFridge =
        AddFridge(floor, "IceCreamFridge", PJCookingMethod::Freezing, Loc("Supermarket/shelf_ice_cream", "Ice Cream"));
    floor.m_CakeFridge =
        AddFridge(floor, "CakeFridge", PJCookingMethod::Baking, Loc("Supermarket/shelf_cake", "Cakes"));
    AddWalls(floor);
}

}  // namespace scoop
