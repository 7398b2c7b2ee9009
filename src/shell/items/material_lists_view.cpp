/*
 * Builds the two scrolling rows of materials and the look of their cells. A list is a viewport
 * with an adapter and a cell template; the template's function makes a card with its slot
 * component, then the picture or bottle, then the marks, and stores each piece in the slot's
 * fields. The slot's setters later switch and fill exactly those pieces, so a mark dropped here
 * leaves its setter without a target.
 */
#include "shell/items/item_rigs.hpp"
#include "shell/items/material_lists.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {
namespace {

// The 138 wide card leaves 6 free at each side of the cell.
constexpr Vec2 kCellSize{150, kMaterialListHeight};
// On the 138 x 150 card this leaves a square of 114 x 114.
constexpr Insets kPictureInsets{12, 12, 12, 24};
constexpr Rect kStreamerFace{{-165, 170}, {165, 500}};

// The card, under the picture. The cell around it leaves room for the marks that stick out.
template <class Slot>
Slot& BuildCard(Node& root, const std::string& name) {
    Node& node =
        kit::Panel(kit::Group(root, "Scaler"), name, Center(0, -2).Size(138, 150), "Images/Rewards/material_card")
            .GetNode();
    auto& slot = node.Add<Slot>();
    kit::MakeButton(node, {slot, &Slot::OnClickItemSlot});
    return slot;
}

void BuildMarks(MaterialSlot& slot) {
    slot.m_SelectedPanel = kit::SelectedFrame(slot).GetNode();
    // As a child of the frame the check shows and hides with it, so SetSelected switches one node.
    // The level pill hangs on the veil in the same way.
    kit::Check(slot.m_SelectedPanel, TopRight(20, 18).Size(46));

    slot.m_LockPanel = kit::Panel(slot, "LockPanel", Stretch(), "Images/Rewards/material_veil").GetNode();
    kit::Lock(slot.m_LockPanel, Center(0, 10).Size(60));
    slot.m_LevelText = kit::Pill(slot.m_LockPanel, "Level", Bottom(12).Size(126, 38), {}, {}, kit::Tone::Lilac).label;

    slot.m_AdsIcon = kit::AdBadge(slot, TopRight(20, 16).Size(56)).GetNode();
    const kit::LabelParts price = kit::Pill(slot, "Price", Bottom(12, 4).Size(124, 38), {}, "gold");
    slot.m_BuyPanel = price.node;
    slot.m_PriceText = price.label;

    slot.m_Recommend = kit::Group(slot, "Recommend", TopLeft(22, 18));
    kit::Bob(kit::Icon(slot.m_Recommend, "Heart", Center().Size(60), "Images/Rewards/requested"), 3, 5);

    // This relies on the nesting inside kit::Avatar: the parent of the returned graphic holds the
    // rig, and the parent of that is the whole badge, which SetAvatar switches.
    Node& disc = *kit::Avatar(slot, "Avatar", TopLeft(26, 20).Size(68)).GetNode().Parent();
    slot.m_AvatarContainer = disc.Parent();
    slot.m_AvatarAnim = BuildFittedRig(disc, "Partner", Stretch(), kStreamerFace);
}

void BuildIngredientCell(Node& root) {
    auto& slot = BuildCard<IngredientItemSlot>(root, "DecorItemSlot");
    slot.m_SpriteIcon = kit::Icon(slot, "Icon", Stretch(kPictureInsets));
    BuildMarks(slot);
}

void BuildSiroCell(Node& root) {
    auto& slot = BuildCard<SiroItemSlot>(root, "SiroItemSlot");
    slot.m_SiroAnim = BuildFittedRig(slot.GetNode(), "Bottle", Stretch(kPictureInsets), kBottleBounds);
    // SetImage only changes the skin, so the rig needs its data beforehand.
    slot.m_SiroAnim->SetData(RigData::Load(kSyrupBottleRig));
    BuildMarks(slot);
}

template <class Adapter>
Adapter& BuildList(Node& parent, const std::string& name, const Placement& placement, Template::View cell) {
    auto& list = kit::Viewport(parent, name, placement).Add<Adapter>();
    list.cellTemplate = Template("Item", std::move(cell));
    list.cellSize = kCellSize;
    list.padding = {6, 0, 6, 0};
    return list;
}

}  // namespace

IngredientItemListAdapter& BuildIngredientList(Node& parent, const std::string& name, const Placement& placement) {
    return BuildList<IngredientItemListAdapter>(parent, name, placement, BuildIngredientCell);
}

SiroItemListAdapter& BuildSiroList(Node& parent, const std::string& name, const Placement& placement) {
    return BuildList<SiroItemListAdapter>(parent, name, placement, BuildSiroCell);
}

}  // namespace scoop
