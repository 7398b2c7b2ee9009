
/*
 * Builds the overlays that lie above the ordinary screens: the header, the toast, the loading
 * blocker and the screen transition. Each builder attaches the overlay's component, creates its
 * nodes and hands over the ones that the component drives at run time. The toast, the loading
 * blocker and the transition start with their visible part hidden, and their show methods switch
 * it on. The registered paths are the ones by which the components load themselves.
 */
#include "foundation/screen/my_safe_area_detector.hpp"
#include "shell/kit/kit.hpp"
#include "shell/overlay/popup_loading.hpp"
#include "shell/overlay/popup_screen_transition.hpp"
#include "shell/overlay/toast.hpp"
#include "shell/overlay/ui_header.hpp"
#include "shell/widgets/counting_label.hpp"

namespace scoop {
namespace {

// The van's scenery is drawn for a screen of up to this size.
constexpr Vec2 kSceneryReach{1180, 1460};

// Enlarges its node when its parent is bigger than what was drawn.
class CoverScaler : public Layout {
public:
    // The larger ratio is used so that both sides are covered, and the floor of 1 keeps small
    // screens from shrinking the scene. A parent of 1180 x 2920 gives the ratios 1 and 2, so the
    // scale is 2; one of 590 x 730 gives 0.5 twice, so it stays 1.
    void Apply() override {
        const Vec2 ratio = GetNode().Parent()->Size() / kSceneryReach;
        GetNode().SetScale(std::max({1.0f, ratio.x, ratio.y}));
    }
};

void BuildHeader(Node& root) {
    auto& header = root.Add<UIHeader>();
    header.m_Canvas = kit::OverlayRoot(root, PopupOrder::UIHeader);
    header.m_OrderController = root.Require<PopupOrderController>();
    Node& safeArea = kit::Group(root, "SafeArea").Add<MySafeAreaDetector>().GetNode();
    Node& bar = kit::Group(safeArea, "Root", TopBand(kit::kHeaderHeight));
    header.m_Root = bar;

    // The title hangs under this node, so HideUserInfo removes both together, while the settings
    // button and the currency are its siblings and stay.
    header.m_HeaderBG = kit::Group(bar, "HeaderBG");
    header.m_LbTitle =
        kit::Label(header.m_HeaderBG, "Title", Stretch(Insets{110, 0, 230, 0}), {}, kit::kOutlined.OneLine());
    header.m_BtnSettings = kit::RoundButton(bar, "SettingsButton", Left(56).Size(78), "glyph_settings",
                                            {header, &UIHeader::OnClickSettings}, kit::Tone::Lilac)
                               .GetNode();

    header.m_panelCurrency = kit::Group(bar, "Currency");
    const kit::LabelParts gold = kit::Pill(header.m_panelCurrency, "Gold", Right(110).Size(184, 52), "0", "gold");
    header.m_PanelGold = gold.node;
    // The icon's own node is kept, not the whole pill: coins fly to it and GetGoldPosition
    // measures it.
    header.m_TransformGold = gold.icon->GetNode();
    header.m_LbGold = gold.label.GetNode().Add<CountingLabel>();
    header.m_LbGold->snapValueInt = true;
}

void BuildToast(Node& root) {
    auto& toast = root.Add<Toast>();
    // The offsets order the three overlays that share PopupOrder::Loading: the transition at -10,
    // the loading blocker at 0 and the toast at 100.
    kit::Overlay(kit::OverlayRoot(root, PopupOrder::Loading, 100));
    Image& rim = kit::Hidden(kit::Panel(root, "Holder", Center(0, 180).Size(560, 108), "rounded"));
    rim.patternScale = 1.8f;
    kit::Panel(rim, "Plate", Stretch(4), "rounded", kit::kPlum).patternScale = 1.6f;
    toast.mainTextHolder = rim.GetNode();
    toast.txt = kit::Label(rim, "Message", Stretch(Insets{28, 10, 28, 10}), {}, kit::kBody.Colored(kWhite));
}

void BuildLoading(Node& root) {
    constexpr Color kScoops[] = {kit::kPink, kit::kButter, kit::kMint, kit::kSky, kit::kLilac, kWhite};
    auto& loading = root.Add<PopupLoading>();
    kit::OverlayRoot(root, PopupOrder::Loading);
    loading.m_CanvasGroup = root.Add<CanvasGroup>();
    loading.bgTransparent = kit::Hidden(kit::Touchable(root, "Blocker"));
    // Being a child of the blocker, this dark layer can stay off while the blocker already takes
    // touches.
    loading.m_Root = kit::Fill(loading.bgTransparent, "Root", Stretch(), kBlack.WithAlpha(0.6f)).GetNode();

    Node& spinner = kit::Group(loading.m_Root, "Spinner", Center(0, 50));
    kit::Spin(spinner, -200);
    // Six dots at steps of 52 degrees span 260, which leaves a gap of 100 between the last and the
    // first. Their sizes fall from 42 to 17, so the ring reads as a tail.
    for (int i = 0; i < std::ssize(kScoops); ++i) {
        const Vec2 place = Affine::From(Vec2(0), i * 52.0f).Apply(Vec2(0, 56));
        kit::Panel(spinner, "Dot", Center(place).Size(42 - i * 5.0f), "circle", kScoops[i]);
    }
    loading.m_LbMsg = kit::Label(loading.m_Root, "Message", Center(0, -80).Size(560, 80), {}, kit::kTitle.Size(34));
}

void BuildTransition(Node& root) {
    auto& cover = root.Add<PopupScreenTransition>();
    kit::OverlayRoot(root, PopupOrder::Loading, -10);
    cover.m_CanvasGroup = root.Add<CanvasGroup>();
    cover.bgTransparent = kit::Hidden(kit::Touchable(root, "Cover"));
    cover.m_Root = kit::Group(cover.bgTransparent, "Root");
    cover.m_Anim = kit::Skeleton(cover.m_Root, "Van", Center(), "Animation/Transition/Car_Rig");
    // The animation must keep running while game time stands still, because the cover's delays
    // count real time.
    cover.m_Anim->unscaledTime = true;
    cover.m_Anim->GetNode().Add<CoverScaler>();
    cover.m_LbMsg = kit::Label(cover.m_Root, "Message", Center(0, 470).Size(560, 80), {}, kit::kTitle);
}

const RegisterTemplate kHeader("Prefabs/UI/Common/UIHeader", BuildHeader);
const RegisterTemplate kToast("Prefabs/Utils/Toast", BuildToast);
const RegisterTemplate kLoading("Prefabs/UI/Common/PopupLoading", BuildLoading);
const RegisterTemplate kTransition("Prefabs/UI/Common/PopupScreenTransition", BuildTransition);

}  // namespace

}  // namespace scoop
