/*
 * Turns a food's look into nodes: a still picture, an edible item for the live table, or the gift
 * box of a product. The edible item gets one drawing for each number of bites taken, built
 * beforehand, so that eating merely switches between them. Bites are cut with nested masks, or by
 * leaving out the pieces already taken. BuildEdibleFood makes the foot, the pictures, the
 * wrapping, the lock and the cursor in that order, and later steps use what earlier ones bound.
 * The registrations hand these builders to the template folders.
 */
#include "live/food/food_view.hpp"

#include <glm/common.hpp>
#include <span>

#include "content/game_resource_manager.hpp"
#include "engine/render/effects.hpp"
#include "live/food/gacha_supermarket_item.hpp"
#include "live/food/supermarket_mukbang_item.hpp"
#include "shell/items/item_rigs.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

// Of the pictures "bite" and "bite_rim".
constexpr float kDrawnBiteRadius = 50;

bool IsHole(const std::vector<float>& bite) { return bite.size() == 3; }
// The records count y downwards and nodes count it upwards, so the hole [10, -80, 30] has its
// center at (10, 80).
Vec2 CenterOf(const std::vector<float>& hole) { return {hole[0], -hole[1]}; }

void DrawIfAny(Node& parent, const std::string& name, const Picture& picture) {
    if (picture) kit::Piece(parent, name, Center(), picture);
}

// A child with the origin that the node's parent has.
Node& BackAtOrigin(Node& node) { return node.AddChild("Origin", Anchored(node.Pivot(), -node.AnchoredPosition())); }

// The picture is scaled by the hole's radius against the drawn one: a radius of 25 gives 25 / 50,
// half its size.
Image& DrawAtHole(Node& parent, const std::string& picture, const std::vector<float>& hole) {
    const kit::Art art("Images/Food/Tools/" + picture);
    const Vec2 size = art.picture.Size() * hole[2] / kDrawnBiteRadius;
    return kit::Panel(parent, picture, Center(CenterOf(hole)).Size(size), art);
}

// Gives a node in which nothing shows where the bite was.
Node& CutAway(Node& parent, const std::vector<float>& bite) {
    if (bite.empty()) return parent;
    if (IsHole(bite)) {
        Node& hole = DrawAtHole(parent, "bite", bite).GetNode();
        // Inverted, so that what is put inside shows everywhere but in the hole.
        hole.Add<Mask>(false).inverted = true;
        return BackAtOrigin(hole);
    }
    // The window hangs down from the level of the bite, and what rises above it is clipped: [-120]
    // puts its top edge 120 above the origin. It is 600 across and 600 deep, so a larger drawing
    // would lose its sides too.
    Node& below = parent.AddChild("Level", Center(0, -bite[0]).Pivot(0.5f, 1).Size(600));
    below.Add<RectMask>();
    return BackAtOrigin(below);
}

void DrawEdiblePart(Node& parent, const FoodLook& look, int bitesTaken) {
    // Nothing of the drawing is left after the last bite. The test for more than 0 keeps a food
    // without bites whole, where 0 >= 0 would hide it.
    if (!look.Part() || (bitesTaken > 0 && bitesTaken >= look.BiteCount())) return;
    const std::span taken(look.bites.data(), bitesTaken);
    Node* inside = &parent;
    // Each cut goes inside the one before, so the food, drawn innermost, is clipped by all of
    // them. BackAtOrigin undoes the shift of each cut, which keeps the drawing in place.
    for (const std::vector<float>& bite : taken) inside = &CutAway(*inside, bite);
    Node& food = kit::Piece(*inside, "Edible", Center(), look.Part()).GetNode();
    if (std::none_of(taken.begin(), taken.end(), IsHole)) return;
    // The food masks the rims, so that a hole over its edge shows no rim outside the food. The
    // rims also lie inside the cuts, and so each hole clips the rims of its neighbors.
    food.Add<Mask>();
    Node& rims = BackAtOrigin(food);
    for (const std::vector<float>& bite : taken)
        if (IsHole(bite)) DrawAtHole(rims, "bite_rim", bite);
}

// Of all the pictures of the whole food.
Rect BoundsOf(const FoodLook& look) {
    std::vector<Picture> pictures{look.Part(), look.Part("_plate"), look.Part("_under"), look.Part("_over")};
    // Pieces are counted from 1, like the bites that take them.
    for (int bite = 1; bite <= look.BiteCount(); ++bite) pictures.push_back(look.Piece(bite));
    Rect bounds;
    for (const Picture& picture : pictures)
        if (picture) bounds = {glm::min(bounds.min, picture.Bounds().min), glm::max(bounds.max, picture.Bounds().max)};
    return bounds;
}

// What the tool carries for that bite, from 1: the food's own morsel, the piece, or a lump cut from the drawing.
void DrawMorsel(Node& parent, const FoodLook& look, int number) {
    if (const Picture morsel = look.Part("_morsel")) return DrawIfAny(parent, "Morsel", morsel);
    if (const Picture piece = look.Piece(number)) {
        kit::Icon(parent, "Morsel", Center(0, 12).Size(glm::min(piece.Size(), Vec2(120))), piece);
        return;
    }
    // The bite numbers start at 1 and the list at 0. The number must lie within the look's bites.
    const std::vector<float>& bite = look.bites[number - 1];
    const Vec2 middle = look.Part() ? look.Part().Bounds().Center() : Vec2(0);
    // A hole is often at the edge, so the lump is taken 70% of the way towards the middle, where
    // there is food to fill it. From a hole at height 200 with the middle at 100, that is 200 -
    // 0.7 * 100 = 130.
    const Vec2 source = IsHole(bite) ? Lerp(CenterOf(bite), middle, 0.7f) : middle;
    Node& lump = kit::Piece(parent, "Morsel", Center(0, 12), "Images/Food/Tools/lump").GetNode();
    lump.Add<Mask>();
    // Shifting the drawing by the opposite of the source brings that point under the center of the
    // lump, whose mask hides the rest.
    DrawIfAny(lump.AddChild("Source", Center(-source)), "Edible", look.Part());
    kit::Piece(parent, "Outline", Center(0, 12), "Images/Food/Tools/lump_outline");
}

void BuildCursor(SupermarketMukbangItem& item, const FoodLook& look) {
    item.m_Spoon = kit::Hidden(kit::Group(item, "Cursor", Center()));
    // Without a tool the tip is larger and centered, since the food itself is brought to the
    // mouth.
    const Placement tip = item.m_UseTool ? Center(-40, 36).Size(90) : Center(0, 20).Size(150);
    item.m_SpoonRect = kit::Marker(item.m_Spoon, "Tip", tip);
    if (!item.m_UseTool) return;
    // Fingers count as a tool but have no picture; only the morsel is seen.
    if (look.tool != "fingers") kit::Piece(item.m_SpoonRect, "Tool", Center(), "Images/Food/Tools/" + look.tool);
    item.m_UseDifferentTools = true;
    // One shape for each bite, in their order, because the item picks the shape by its current
    // state.
    for (int number = 1; number <= look.BiteCount(); ++number) {
        item.m_SpoonShape.emplace_back(kit::Group(item.m_SpoonRect, "Shape", Center()));
        DrawMorsel(*item.m_SpoonShape.back(), look, number);
    }
}

Node& BuildLock(Node& root) {
    Node& lock = kit::Group(root, "AdLock");
    kit::Sparkles(lock, "Sparkles", Center().Size(220, 180));
    const kit::LabelParts tag = kit::Pill(lock, "Tag", Bottom(-14, 8).Size(190, 56),
                                          kit::Loc("Gameplay/premium_food", "Premium"), "ad", kit::Tone::Gold);
    kit::Bob(tag.node, 4, 4);
    kit::Lock(lock, TopRight(24, 20).Size(64));
    return kit::Hidden(lock);
}

// Makes the root touchable, and gives the point on which the food stands.
Node& StandOnPivot(Node& root, float height) {
    // The pivot is at the middle of the bottom edge, so the root's position is where the food
    // stands. A food 90 high still gets a touch area 150 high.
    root.Place(Center().Pivot(0.5f, 0).Size(210, std::max(height, 150.0f)));
    root.Add<TouchArea>();
    Node& foot = kit::Group(root, "Foot", Bottom());
    // The shadow must stay the first child of the foot: BuildEdibleFood fetches it by that place.
    kit::Shadow(foot, Center().Size(230, 50));
    return foot;
}

void BuildGiftBox(Node& root, const SMItemSO& product) {
    auto& box = root.Add<GachaSupermarketItem>();
    box.item_data = &product;
    Node& foot = StandOnPivot(root, 200);
    // Made before the box, so that the content is drawn behind it.
    box.m_ItemContainer = kit::Group(foot, "Content", Center());
    box.m_GiftAnim = kit::Skeleton(foot, "Box", Center(), "Animation/GiftBox/GiftBox_Rig");
    WearSkin(*box.m_GiftAnim, product.name_code);
    kit::Sparkles(foot, "Sparkles", Center(0, 110).Size(220));
}

const SMItemSO* ProductOf(const std::string& code) {
    return GameResourceManager::getInstance().GetSupermarketItem(code);
}

Template::View FindEdible(const std::string& code) {
    const FoodLook* look = FoodLook::Find(code);
    // Edible food needs both a look with bites and a product, since its reward is read from the
    // product.
    if (!look || look->bites.empty() || !ProductOf(code)) return {};
    return [look](Node& root) {
        auto& item = root.Add<SupermarketMukbangItem>();
        item.item_data = ProductOf(look->name_code);
        BuildEdibleFood(item, *look);
    };
}

Template::View FindGiftBox(const std::string& code) {
    const SMItemSO* product = ProductOf(code);
    if (!product || !product->is_gacha_box) return {};
    return [product](Node& root) { BuildGiftBox(root, *product); };
}

Template::View FindPicture(const std::string& code) {
    const FoodLook* look = FoodLook::Find(code);
    if (!look) return {};
    return [look](Node& root) {
        root.Place(Center().Size(200));
        DrawFood(root, "Picture", Center().Size(200), *look);
    };
}

// These register themselves as the program's static objects are set up, so nothing has to call
// them.
const RegisterTemplateFolder kEdibles("Prefabs/SupermarketMukbangItem", FindEdible);
const RegisterTemplateFolder kGiftBoxes("Prefabs/SupermarketMukbangItem/Gacha", FindGiftBox);
const RegisterTemplateFolder kPictures("Prefabs/SupermarketImageItem", FindPicture);

}  // namespace

Node& DrawBittenFood(kit::NodeArg parent, const std::string& name, const FoodLook& look, int bitesTaken) {
    Node& node = kit::Group(parent, name, Center());
    DrawIfAny(node, "Under", look.Part("_under"));
    DrawEdiblePart(node, look, bitesTaken);
    // Drawn from the last piece to the first, so the piece that is eaten next lies on top. Of
    // three pieces after one bite, 3 is drawn and then 2.
    for (int number = look.BiteCount(); number > bitesTaken; --number) DrawIfAny(node, "Piece", look.Piece(number));
    DrawIfAny(node, "Over", look.Part("_over"));
    return node;
}

Node& DrawFood(kit::NodeArg parent, const std::string& name, const Placement& placement, const FoodLook& look) {
    Node& node = kit::Group(parent, name, placement);
    const Picture wrapped = look.Part("_wrapped");
    const Rect bounds = wrapped ? wrapped.Bounds() : BoundsOf(look);
    const Vec2 room = node.Size() / bounds.Size();
    // The tighter direction decides: a food of 300 x 400 in 200 x 200 has room for 0.67 and 0.5,
    // and is drawn at 0.5.
    const float scale = std::min(room.x, room.y);
    // The offsets are scaled too, as they are in the node's units; they put the lowest point on
    // the bottom edge and the middle of the food on the center line.
    Node& drawing = kit::Group(node, "Drawing", Bottom(-bounds.min.y * scale, -bounds.Center().x * scale));
    drawing.SetScale(scale);
    DrawIfAny(drawing, "Base", wrapped ? wrapped : look.Part("_plate"));
    if (!wrapped) DrawBittenFood(drawing, "Whole", look, 0);
    return node;
}

// The tool flag is set first, because both the shadow and the cursor depend on it.
void BuildEdibleFood(SupermarketMukbangItem& item, const FoodLook& look) {
    item.m_UseTool = !look.tool.empty();
    item.animType = look.animType;
    item.foodTaste = look.foodTaste;
    item.foodSound = look.foodSound;

    const float height = BoundsOf(look).max.y;
    Node& foot = StandOnPivot(item.GetNode(), height);
    // A plate stays on the table and keeps its shadow, so the item is given the shadow to hide
    // only where there is no plate.
    if (!look.Part("_plate")) item.m_LoneShadow = foot.Child(0);
    DrawIfAny(foot, "Plate", look.Part("_plate"));
    // Food that is carried hangs from the finger by a point near its top, so that it does not hide her face.
    const float grip = height * 0.75f;
    // The container sits at the grip and the pictures hang as far below it, which cancels out at
    // rest. For a food 200 high, the point 150 above its foot is what follows the finger.
    item.m_Container = kit::Group(kit::Group(foot, "Grip", Center(0, grip)), "Container", Center());
    Node& pictures = kit::Group(item.m_Container, "Pictures", Center(0, -grip));
    // One more state than there are bites: state 1 is the whole food, and with three bites state 4
    // is what is left over.
    for (int taken = 0; taken <= look.BiteCount(); ++taken)
        item.m_FoodStates.emplace_back(DrawBittenFood(pictures, "State", look, taken));
    item.SetImageState(1);
    if (const Picture wrapped = look.Part("_wrapped")) {
        item.m_NeedPeeling = true;
        // Inside the pictures, so that the wrapping stands exactly where the food does.
        item.m_PeelState = kit::Piece(pictures, "Wrapped", Center(), wrapped).GetNode();
        item.SetPeel();
    }
    item.m_AdsLockPanel = BuildLock(item.GetNode());
    BuildCursor(item, look);
}

}  // namespace scoop
