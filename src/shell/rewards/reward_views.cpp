/*
 * Builds the node trees of a reward cell and of the two chest reveals, and registers each builder
 * under a prefab path. A builder adds its main component first, then creates the children and
 * stores references to them in that component's fields. Both reveals start from BuildStage, which
 * makes the light, the chest and an empty grid, and then add their own titles and buttons. Sibling
 * order matters here, since it decides what lies behind the grid.
 */
#include "engine/ui/layout.hpp"
#include "shell/items/deco_preview.hpp"
#include "shell/kit/kit.hpp"
#include "shell/rewards/chest_animation.hpp"
#include "shell/rewards/item_reward.hpp"
#include "shell/rewards/popup_chest_open.hpp"
#include "shell/rewards/popup_chest_open2.hpp"
#include "shell/sound/sound_button.hpp"
#include "shell/widgets/relays.hpp"

namespace scoop {
namespace {

constexpr float kGap = 14;
constexpr float kGridY = 120;

Picture Rarity(const std::string& name) { return Picture::Load("Images/Rewards/bg_" + name); }

void BuildItemReward(Node& root) {
    root.Place(Center().Size(ItemReward::kSize));
    auto& cell = root.Add<ItemReward>();
    cell.bg_common = Rarity("common");
    cell.bg_uncommon = Rarity("uncommon");
    cell.bg_rare = Rarity("rare");
    cell.bg_epic = Rarity("epic");
    cell.bg_legendary = Rarity("legendary");
    cell.bg_mythical = Rarity("mythical");
    cell.bg_exalted = Rarity("exalted");
    cell.normalBg = kit::Panel(root, "Background", Stretch(), cell.bg_common);

    // In fractions of the cell, so that a grid may give it any size.
    const Placement picture{.anchorMin = {0.15f, 0.21f}, .anchorMax = {0.85f, 0.91f}};
    // These pictures share one rectangle, so each starts hidden; two shown together would overlap.
    // The rectangle takes 70% of the cell each way (0.85 - 0.15 and 0.91 - 0.21) and sits high,
    // above the count.
    const auto icon = [&](const char* name, const kit::Art& art) -> Image& {
        return kit::Hidden(kit::Icon(root, name, picture, art));
    };
    cell.imageReward = icon("Picture", {});
    cell.icon_gold = icon("Gold", "gold_pile").GetNode();
    cell.icon_ruby = icon("Ruby", "ruby").GetNode();
    cell.icon_stamina = icon("Stamina", "stamina").GetNode();
    cell.icon_RemoveAds = icon("RemoveAds", "remove_ads").GetNode();
    cell.decoPreview = DecoPreview::Build(root, "Decoration", picture);

    cell.bgTextCount = kit::Group(root, "Count", BottomBand(40, 6));
    cell.txtCount = kit::Label(cell.bgTextCount, "Label", Stretch(Insets{8, 0, 8, 0}), {}, kit::kOutlined.OneLine());
    cell.checkIcon = kit::Hidden(kit::Check(root)).GetNode();
    kit::MakeTappable(root, {cell, &ItemReward::ClickItem});
    // SoundButton's Awake requires a Button on this same node, so it is added after the node has
    // been made tappable.
    root.Add<SoundButton>();
}

// Sizes the grid's cells by their number: one alone is shown large, and many fit above the chest.
class RewardGrid : public GridLayout {
public:
    void Apply() override {
        // Hidden cells do not count, so cells that are switched off do not shrink the others.
        const auto count = static_cast<int>(std::ranges::count_if(GetNode().Children(), &Node::IsActiveSelf));
        // Four cells make a 2 by 2 square. Otherwise up to 3 share one row, 5 and 6 use three
        // columns, and 7 or more use four. The lower limit of 1 keeps the next division from a
        // zero divisor when the grid is empty.
        columns = count == 4 ? 2 : std::clamp(count, 1, count > 6 ? 4 : 3);
        // Rounds up: 5 cells in 3 columns give (5 + 2) / 3 = 2 rows.
        const int rows = (count + columns - 1) / columns;
        // With 7 or 8 cells 2.7 / 2 is capped at 0.98; 12 cells give 2.7 / 3 = 0.9. An empty grid
        // has 0 rows but takes the first branch, so nothing is divided by 0.
        GetNode().SetScale(count <= 1 ? 1.7f : count <= 6 ? 1.2f : std::min(0.98f, 2.7f / rows));
        GridLayout::Apply();
    }
};

// The light, the chest and the grid that both reveals have.
template <class Popup>
void BuildStage(Popup& popup) {
    Node& root = popup.GetNode();
    popup.m_Canvas = root.Add<Canvas>(static_cast<int>(PopupOrder::Noti));
    root.Add<CanvasGroup>();
    kit::Dim(root);
    kit::Icon(root, "Glow", Center(0, kGridY).Size(900), "glow").color = kit::kPink.WithAlpha(0.55f);
    kit::Rays(root, Center(0, kGridY).Size(820));
    kit::Sparkles(root, "Sparkles", Center(0, kGridY).Size(560, 520));
    popup.chestAnimation = ChestAnimation::Build(root, "Chest", Center(0, -270).Size(290, 240));

    // Reaches down to 120 - 230 = -110, while the chest's top is at -270 + 120 = -150, which
    // leaves 40 between them at scale 1.
    popup.listItems = kit::Group(root, "Rewards", Center(0, kGridY).Size(620, 460));
    auto& grid = popup.listItems->template Add<RewardGrid>();
    grid.cellSize = ItemReward::kSize;
    grid.spacing = Vec2(kGap);
    grid.align = Vec2(0.5f);
}

void BuildChestOpen2(Node& root) {
    auto& popup = root.Add<PopupChestOpen2>();
    BuildStage(popup);
    // Read before the effect and the button exist. Each is then moved to this index and pushes the
    // rest up, so the final order is button, effect, grid.
    const int belowGrid = popup.listItems->SiblingIndex();
    popup.animChestOpenEffect = kit::Skeleton(root, "RarityEffect", Center(0, kGridY), "Animation/Chest/Rarity_Rig");
    popup.animChestOpenEffect->unscaledTime = true;
    popup.animChestOpenEffect->GetNode().SetSiblingIndex(belowGrid);
    popup.btnNext = kit::MakeTappable(kit::Group(root, "NextButton"), {popup, &PopupChestOpen2::ClickNext});
    popup.btnNext->GetNode().SetSiblingIndex(belowGrid);
    kit::Label(popup.btnNext, "Hint", Center(0, -420), kit::Loc("Common/tap_to_continue", "Tap to continue"),
               kit::kOutlined.Size(26));

    kit::Ribbon(root, "Title", Center(0, 410).Size(460, 100), kit::Loc("Common/rewards", "Rewards"));
    kit::ConfettiBurst(root, "Confetti", Center(0, 300), kit::Fire::OnEnable);
    popup.txtInfo = kit::Label(root, "Name", Center(0, -40).Size(520, 60), {}, kit::kTitle);
    // Made before the number at the same centre, so that the number lies in front of it.
    Node& badge = kit::Hidden(kit::Icon(root, "Badge", Center(220, -280).Size(96), "burst").GetNode());
    popup.txtNext = kit::Label(root, "Left", Center(220, -280).Size(70), {}, kit::kTitle);
    popup.txtNext->GetNode().Add<VisibilityLink>(badge, false);
    // This button and OkButton overlap, -536 to -456 against -510 to -410, so they suit different
    // moments of the reveal.
    popup.btnSkipAll =
        kit::TextButton(root, "SkipAllButton", Center(0, -496).Size(260, 80), kit::Loc("Common/skip_all", "Skip all"),
                        {popup, &PopupChestOpen2::ClickSkipAll}, kit::Tone::Lilac);
    popup.btnOk =
        kit::TextButton(root, "OkButton", Center(0, -460).Size(300, 100), "OK", {popup, &PopupChestOpen2::ClickOk});
}

void BuildChestOpen(Node& root) {
    auto& popup = root.Add<PopupChestOpen>();
    BuildStage(popup);
    popup.txtTitle = kit::Ribbon(root, "Title", Center(0, 410).Size(460, 100), {});
    popup.layoutTitle = popup.txtTitle->GetNode().Parent();
    popup.txtRewards =
        kit::Label(root, "RewardsText", Center(0, 400), kit::Loc("Common/rewards", "Rewards"), kit::kTitle.Size(52));

    popup.btnHolder = kit::Row(root, "Buttons", Center(0, -460).Size(620, 100), 10);
    const auto button = [&](const char* name, const kit::Caption& caption, void (PopupChestOpen::*click)(),
                            kit::Tone tone) -> Node& {
        return kit::TextButton(popup.btnHolder, name, Center().Size(220, 92), caption, {popup, click}, tone).GetNode();
    };
    popup.btnAgain = button("AgainButton", kit::Loc("Common/open_again", "Open again"), &PopupChestOpen::OpenAgainClick,
                            kit::Tone::Gold);
    popup.btnGotoChest = button("GoToChestButton", kit::Loc("Common/go_to_chest", "To the chest"),
                                &PopupChestOpen::GoToChestClick, kit::Tone::Lilac);
    popup.btnChange =
        button("ChangeButton", kit::Loc("Common/change_item", "Change"), &PopupChestOpen::ClickChange, kit::Tone::Pink);
    button("OkButton", "OK", &PopupChestOpen::ClickClose, kit::Tone::Green);
}

// These register during static initialisation. The path is the lookup key, so a changed path must
// change wherever the prefab is loaded.
const RegisterTemplate kCell("Prefabs/UI/Items/ItemReward", BuildItemReward);
const RegisterTemplate kReveal("Prefabs/UI/Chest/PopupChestOpen2", BuildChestOpen2);
const RegisterTemplate kPlainReveal("Prefabs/UI/Chest/PopupChestOpen", BuildChestOpen);

}  // namespace

}  // namespace scoop
