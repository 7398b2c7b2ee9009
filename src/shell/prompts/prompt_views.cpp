/*
 * Builds the views of the prompt popups in code and registers each builder under a prefab path. A
 * builder adds the popup component to the root, sets the root's layer, then creates the widgets
 * and stores in the popup's fields the nodes that its methods work on. Buttons are bound to a
 * popup and one of its methods. Texts given as empty braces are left for later filling. Two small
 * components at the top keep the level-up's layout in step with its list.
 */
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"
#include "shell/effects/floating_effect.hpp"
#include "shell/items/item_rigs.hpp"
#include "shell/items/item_unlock_slot.hpp"
#include "shell/kit/kit.hpp"
#include "shell/prompts/popup_confirm_ruby.hpp"
#include "shell/prompts/popup_inter_rewards.hpp"
#include "shell/prompts/popup_not_enough_gold.hpp"
#include "shell/prompts/popup_player_level_up.hpp"
#include "shell/prompts/popup_rate.hpp"
#include "shell/prompts/popup_tooltip.hpp"
#include "shell/widgets/star.hpp"

namespace scoop {
namespace {

// Offsets on the Noti layer: above the chest reveal, and below the messages.
constexpr int kLevelUpOffset = 10;
// Shared by the rate and not-enough-gold prompts, ten above the level-up on the same layer.
constexpr int kPromptOffset = 20;
constexpr int kTooltipOffset = 40;

// Keeps the stage of the level-up in the middle while there is no list below it.
class MakeRoom : public Component {
public:
    explicit MakeRoom(Node& stage) : m_Stage(stage) {}
    // This component sits on the list's own node, so ShowUnlocks drives it just by switching that
    // node. With unlocks the stage stands at 0; without them it drops by 150, into the space that
    // the list leaves.
    void OnEnable() override { m_Stage->SetAnchoredPosition({0, 0}); }
    void OnDisable() override { m_Stage->SetAnchoredPosition({0, -150}); }

private:
    Ref<Node> m_Stage;
};

// Fades the ends of a sideways list where more of it lies beyond them, and points on while the right end is hidden.
class ScrollHints : public Component {
public:
    ScrollHints(ScrollView& list, Node& before, Node& after) : m_List(list), m_Before(before), m_After(after) {}
    void LateUpdate() override {
        // The extra unit keeps a rounding difference from counting as overflow: in a list 546
        // wide, content of 547 does not scroll and content of 548 does.
        const bool scrolls = m_List->content->Size().x > m_List->GetNode().Size().x + 1;
        const float position = m_List->NormalizedPosition();
        // The position runs from 0 at the left end to 1 at the right, and a hundredth at either
        // end counts as having arrived. ShowUnlocks starts at 0, so a list that is too long opens
        // with only the right hint.
        m_Before->SetActive(scrolls && position > 0.01f);
        m_After->SetActive(scrolls && position < 0.99f);
    }

private:
    Ref<ScrollView> m_List;
    Ref<Node> m_Before, m_After;
};

// A fade into the panel's face, over one end of the list below the heading.
Node& EdgeFade(kit::NodeArg panel, const std::string& name, float x, float rotation) {
    constexpr Color kFace = Color::Hex(0xfffaf0);
    // The group carries the place and the switch, and only the picture inside it is turned, so the
    // arrow added to the right end keeps its own direction.
    Node& end = kit::Group(panel, name, Bottom(128, x).Size(64, 172));
    // Laid out as 172 by 64 and turned by a quarter, the gradient covers the group's 64 by 172.
    // The opposite angles passed for the two ends make them mirror each other.
    kit::Panel(end, "Fade", Center().Size(172, 64), "gradient", kFace).GetNode().SetRotation(rotation);
    return end;
}

void BuildLevelUp(Node& root) {
    auto& popup = root.Add<PopupPlayerLevelUp>();
    kit::PopupRoot(root, PopupOrder::Noti, kLevelUpOffset);
    Node& stage = kit::Group(root, "Stage");
    popup.m_LevelupAnimtion = kit::Skeleton(stage, "Effect", Center(0, 200), "Animation/LevelUp/LevelUp_Rig");
    popup.m_Character = BuildStreamerBust(stage, "Streamer", Center(0, 205).Size(440, 416));
    // Both rigs run on real time, so the celebration keeps moving even when game time is slowed or
    // stopped.
    popup.m_LevelupAnimtion->unscaledTime = popup.m_Character->unscaledTime = true;
    // Tall enough for an accent over a capital, with its outline.
    kit::Appear(kit::Label(stage, "Title", Center(0, 462).Size(580, 124),
                           kit::Loc("Common/level_up_title", "LEVEL UP!"),
                           kit::kAmount.Size(76).Outlined(8, kit::kPlum)));
    // Starts empty, because Show writes the level into it each time.
    popup.txtLevelUp = kit::Ribbon(stage, "Level", Center(0, -24).Size(460, 100), {});

    popup.listUnlock = kit::Panel(root, "Unlocks", Center(0, -236).Size(600, 296), "frame").GetNode();
    popup.listUnlock->Add<MakeRoom>(stage);
    kit::Label(popup.listUnlock, "Heading", Top(58).Size(480, 44),
               kit::Loc("Common/new_items_unlocked", "New items unlocked"));
    ScrollView& list = kit::ScrollList(popup.listUnlock, "List", Bottom(128).Size(546, 172), Axis::Horizontal, 10);
    list.content->SetPivot({0.5f, 0.5f});
    // ShowUnlocks removes all children of this node before it adds the slots, so nothing permanent
    // may be placed in it.
    popup.listUnlockContainer = list.content;
    // The list is 546 wide, so its ends lie 273 from the middle. A fade 64 wide reaches exactly
    // there with its own middle at 273 - 32 = 241; a new list width needs new offsets here.
    Node& before = EdgeFade(popup.listUnlock, "FadeLeft", -241, -90);
    Node& after = EdgeFade(popup.listUnlock, "FadeRight", 241, 90);
    Image& more = kit::Icon(after, "More", Center(8, 0).Size(44), "arrow");
    kit::Bob(more, 5, 5);
    // The effect is looked up on the icon's node, so this has to come after Bob.
    more.GetNode().Get<FloatingEffect>()->direction = FloatDirection::Right;
    popup.listUnlock->Add<ScrollHints>(list, before, after);
    // ShowUnlocks makes one slot from this template for each unlocked item and then hands it the
    // data.
    popup.itemSlotPrefab = Template("ItemUnlockSlot", ItemUnlockSlot::BuildView);

    kit::Shiny(
        kit::TextButton(root, "OkButton", Center(0, -460).Size(300, 100), "OK", {popup, &PopupPlayerLevelUp::ClickOk}));
    kit::ConfettiRain(root, "Confetti");
}

// Gives the row for the ways to pay, with the ruby button in it.
template <class Popup>
Node& BuildConfirmation(Popup& popup, void (Popup::*payWithRuby)()) {
    // The caller has already added the popup, so the root is reached through it. The type
    // parameter lets two popups share this layout, although their ruby handlers have different
    // names; both must offer Close and the fields filled below.
    Node& root = popup.GetNode();
    kit::PopupRoot(root, PopupOrder::TransparentInfo6);
    Node& body = kit::Frame(root, Center().Size(570, 620), kit::Loc("Common/confirm_purchase", "Buy it?"),
                            {popup, &Popup::Close})
                     .body;
    Image& well = kit::Well(body, "Item", TopBand(340));
    popup.bg = kit::Panel(well, "Background", Stretch(12), "rounded");
    kit::Rays(popup.bg, Center(0, 14).Size(300));
    popup.objectHolder = kit::Group(well, "Holder", Center(0, 20).Size(200));
    popup.txtMsg = kit::Label(well, "Message", Stretch(Insets{30, 30, 30, 80}), {}, kit::kHeading);
    popup.txtQuantity = kit::Label(well, "Quantity", Bottom(52).Size(400, 60), {}, kit::kAmount);
    Node& buttons = kit::Row(body, "Buttons", BottomBand(100, 24), 14);
    // The label inside the button is what gets stored, so the price can change without touching
    // the button.
    popup.txtRuby = kit::LabelOf(
        kit::IconTextButton(buttons, "RubyButton", Center().Size(230, 96), "ruby", {}, {popup, payWithRuby}));
    return buttons;
}

void BuildConfirmRuby(Node& root) { BuildConfirmation(root.Add<PopupConfirmRuby>(), &PopupConfirmRuby::ClickContinue); }

void BuildConfirmRubyOrAd(Node& root) {
    auto& popup = root.Add<PopupConfirmRubyOrAd>();
    // The shared layout hands back its button row, and the advertisement button joins the ruby
    // button there.
    Node& buttons = BuildConfirmation(popup, &PopupConfirmRubyOrAd::ClickContinueWithRuby);
    popup.btnFreeAd = kit::AdButton(buttons, "AdButton", Center().Size(230, 96), kit::Loc("Common/free", "Free"),
                                    {popup, &PopupConfirmRubyOrAd::ClickContinueWithAd});
    // As a child of the button, the count moves and disappears together with it.
    popup.txtFreeAdLeft = kit::Label(popup.btnFreeAd, "AdsLeft", Bottom(-14).Size(230, 30), {}, kit::kSmall);
}

void BuildInterRewards(Node& root) {
    auto& popup = root.Add<PopupInterRewards>();
    kit::PopupRoot(root, PopupOrder::TransparentInfo6);
    Node& body = kit::Frame(root, Center().Size(570, 720), kit::Loc("Common/gift_for_you", "A gift for you"),
                            {popup, &PopupInterRewards::Close})
                     .body;
    Image& well = kit::Well(body, "Gift", TopBand(280));
    kit::Rays(well, Center().Size(280));
    popup.rewardHolder = kit::Row(well, "Rewards", Center().Size(300, 140));
    // Scaling the row enlarges whatever is put into it alike: its 300 by 140 cover 405 by 189,
    // which fits the well's height of 280.
    popup.rewardHolder->SetScale(1.35f);
    kit::Sparkles(well, "Sparkles", Center().Size(380, 220));
    // The top inset of 292 starts the column 12 below the well, which takes 280; change the two
    // together.
    Node& column = kit::Column(body, "Choices", Stretch(Insets{0, 292, 0, 0}), 14);
    kit::TextButton(column, "ReceiveButton", Center().Size(300, 96), kit::Loc("Common/receive", "Receive"),
                    {popup, &PopupInterRewards::ClickReceive});
    popup.txtBuyRemoveAdDesc = kit::Label(
        column, "Suggestion", Center().Size(470, 70),
        kit::Loc("Common/remove_ads_suggestion", "Tired of breaks? Play on without ads!"), kit::kBody.Size(24));
    popup.btnRemoveAd = kit::IconTextButton(column, "RemoveAdsButton", Center().Size(380, 84), "remove_ads",
                                            kit::Loc("Currency/remove_ads", "Remove ads"),
                                            {popup, &PopupInterRewards::OnClickRemoveAd}, kit::Tone::Lilac)
                            .GetNode();
}

void BuildRate(Node& root) {
    auto& popup = root.Add<PopupRate>();
    kit::PopupRoot(root, PopupOrder::Noti, kPromptOffset);
    // The frame closes through HideRate rather than RemovePopup, so that dismissing also clears
    // the trigger.
    Node& body = kit::Frame(root, Center().Size(570, 700), kit::Loc("Common/rate_title", "Rate us"),
                            {popup, &PopupRate::HideRate})
                     .body;
    Image& well = kit::Well(body, "Picture", TopBand(250));
    kit::Rays(well, Center().Size(250));
    kit::Bob(kit::Icon(well, "Scoop", Center().Size(300, 220), "Images/Rewards/happy_scoop"), 5);
    kit::Label(body, "Message", Top(304).Size(470, 84),
               kit::Loc("Common/rate_msg", "Enjoying the game? Tap a star and tell us!"));
    Node& stars = kit::Row(body, "Stars", Top(400).Size(170, 30), 2);
    // The stars are laid out small and enlarged as a whole: 170 by 30 becomes 476 by 84, still
    // inside the frame's 570.
    stars.SetScale(2.8f);
    popup.star = stars.Add<Star>();
    popup.star->star_active = kit::Art("star_on").picture;
    popup.star->star_inactive = kit::Art("star_off").picture;
    kit::TextButton(body, "RateButton", Bottom(56), kit::Loc("Common/rate_button", "Rate"),
                    {popup, &PopupRate::ClickRate});
}

void BuildTooltip(Node& root) {
    auto& popup = root.Add<PopupTooltip>();
    kit::OverlayRoot(root, PopupOrder::Noti, kTooltipOffset);
    root.Add<CanvasGroup>();
    // ShowInfo moves this node onto the item, and the bubble and its tail follow as children.
    // AdjustPosition then shifts the bubble alone.
    popup.objectCenter = kit::Group(root, "Anchor", Center());
    // With the pivot at the middle of the lower edge, a longer text makes the bubble grow upwards
    // and away from the item.
    popup.itemInfo =
        kit::Panel(popup.objectCenter, "Bubble", Center(0, 70).Size(360, 100).Pivot(0.5f, 0), "bubble").GetNode();
    auto& column = popup.itemInfo->Add<LinearLayout>(Axis::Vertical);
    column.padding = {0, 20, 0, 26};
    column.fitContents = true;
    popup.txtInfo = kit::Label(popup.itemInfo, "Info", Center().Size(316, 0), {}, kit::kBody.Size(24));
    // Only the height follows the text. The width stays at 316, so long texts wrap, with 22 left
    // on each side of the 360 wide bubble.
    popup.txtInfo->GetNode().Add<SizeFitter>(false, true);
    // The tail stays on the item when the bubble moves aside.
    kit::Icon(popup.objectCenter, "Tail", Center(0, 77), "bubble_tail");
}

void BuildNotEnoughGold(Node& root) {
    auto& popup = root.Add<PopupNotEnoughGold>();
    kit::PopupRoot(root, PopupOrder::Noti, kPromptOffset);
    // The markers are siblings of the panel, not children, so they stay put when the panel moves
    // between them. The second stands 150 higher.
    popup.m_RectTransformPopup_PosNormal = kit::Marker(root, "PosNormal", Center());
    popup.m_RectTransformPopup_PosShowMRECBanner = kit::Marker(root, "PosAboveAd", Center(0, 150));
    popup.m_RectTransformMainPopup = kit::Group(root, "Panel", Center());
    // The frame's close button and OK share this handler. It leads to Hide, which also takes the
    // advertisement down.
    const kit::Handler close{popup, &PopupNotEnoughGold::Hide};
    Node& body = kit::Frame(popup.m_RectTransformMainPopup, Center().Size(570, 590),
                            kit::Loc("Common/not_enough_gold_title", "Not enough gold"), close)
                     .body;
    kit::Bob(kit::Icon(kit::Well(body, "Picture", TopBand(250)), "Piggy", Center().Size(320, 230),
                       "Images/Rewards/empty_piggy"),
             3);
    // The insets keep the message 8 below the picture's 250 and leave the lowest 106 to the
    // button.
    kit::Label(body, "Message", Stretch(Insets{10, 258, 10, 106}),
               kit::Loc("Common/not_enough_gold_msg", "Go live and treat your viewers to earn more gold!"));
    kit::TextButton(body, "OkButton", Bottom(50), "OK", close);
}

// The path is the key by which getInstance asks for a view, so it must match the string there
// exactly.
const RegisterTemplate kLevelUp("Prefabs/UI/Common/PopupPlayerLevelUp", BuildLevelUp);
const RegisterTemplate kConfirmRuby("Prefabs/UI/Common/PopupConfirmRuby", BuildConfirmRuby);
const RegisterTemplate kConfirmRubyOrAd("Prefabs/UI/Common/PopupConfirmRubyOrAd", BuildConfirmRubyOrAd);
const RegisterTemplate kInterRewards("Prefabs/UI/Common/PopupInterRewards", BuildInterRewards);
const RegisterTemplate kRate("Prefabs/UI/Common/PopupRate", BuildRate);
const RegisterTemplate kTooltip("Prefabs/UI/Common/PopupTooltip", BuildTooltip);
const RegisterTemplate kNotEnoughGold("Prefabs/UI/Common/PopupNotEnoughGold", BuildNotEnoughGold);

}  // namespace

}  // namespace scoop
