/*
 * Builds the node trees for the decoration screen, its grid cell and three popups, and connects
 * their controls to the components that act on them. A builder adds the component first, then
 * stores each part in that component's fields as it is made, so a renamed or dropped part has to
 * be followed up there. The popup builders are registered under their template names, the cell
 * builder is handed to the grid as a template, and BuildDecorationPanel is called with the scene.
 * That scene must already hold its character panel, because the reference is copied while
 * building.
 */
#include "foundation/screen/my_safe_area_detector.hpp"
#include "home/character_panel.hpp"
#include "home/decoration/deco_popups.hpp"
#include "home/decoration/decoration_panel.hpp"
#include "home/decoration/popup_adopt_pet.hpp"
#include "home/decoration/ui_deco_tab.hpp"
#include "home/game_scene.hpp"
#include "home/home_view.hpp"
#include "shell/items/deco_preview.hpp"
#include "shell/kit/kit.hpp"
#include "shell/sound/sound_button.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {
namespace {

using kit::Tone;

// The tray's top stands this far below the screen's middle, where the room is centred, so that a taller screen gives
// the tray its extra height and leaves the streamer as much room as ever; it runs a little past the bottom edge.
constexpr float kTrayBelowMiddle = 198;
constexpr float kTrayTuck = 30;
// The least a cell takes: a wider screen fits more of them in a row, and they widen to share it.
constexpr Vec2 kCellSize{256, 172};
// The preview stands at the cell's left; the offers take the rest of its width, clear of the preview.
constexpr float kPreviewMiddle = 69;
// The preview is 118 wide around 69, so it spans 10 to 128, and the pet's name plate, 122 wide,
// reaches 130. Starting the offers at 134 keeps them clear of both; widening either part means
// moving this inset too.
constexpr Insets kOffersInsets{134, 0, 8, 0};
constexpr float kOfferWidth = 116;
// Above the chest reveal, which may lead to it, and below the level-up, which may follow it.
constexpr int kRewardOffset = 5;

// Shared by the grid cell and the reward popup, so a change of wording, tone or tilt shows in
// both. Place and size come from the caller.
Node& BuildLimitedTag(kit::NodeArg parent, const Placement& placement) {
    Node& tag = kit::Pill(parent, "LimitedTag", placement, kit::Loc("Deco/limited", "Limited"), {}, Tone::Berry).node;
    tag.SetRotation(6);
    return tag;
}

// The term is completed to a key, so "owned" is looked up as "Deco/owned", with the English words
// passed beside it. Labels built in the same group land on the same spot, so two of them shown
// together would overlap.
Node& BuildStateLabel(Node& parent, const std::string& term, const std::string& english, Color color) {
    return kit::Label(parent, "State", Bottom(15).Size(kOfferWidth, 28), kit::Loc("Deco/" + term, english),
                      kit::kSmall.Colored(color).OneLine())
        .GetNode();
}

// The owned and the equipped group are laid over each other at the side's centre, and nothing here
// hides either. Which group, and which word inside it, is seen is left to the slot. Note that
// m_IsOwned is a node to switch on and off, not a flag.
void BuildOwnership(Node& side, DecoItemSlot& slot) {
    slot.m_IsOwned = kit::Group(side, "Owned", Center().Size(kOfferWidth, 100));
    kit::Icon(slot.m_IsOwned, "Mark", Top(32).Size(56), "heart_icon");
    slot.m_OwnedTxt = BuildStateLabel(*slot.m_IsOwned, "owned", "Owned", kit::kMauve);
    slot.m_AdoptedTxt = BuildStateLabel(*slot.m_IsOwned, "adopted", "Adopted", kit::kMauve);
    slot.m_EquippedPanel = kit::Group(side, "Equipped", Center().Size(kOfferWidth, 100));
    kit::Check(slot.m_EquippedPanel, Top(32).Size(60));
    slot.m_EquippedTxt = BuildStateLabel(*slot.m_EquippedPanel, "equipped", "In use", kit::kGreen);
    slot.m_AdoptingTxt = BuildStateLabel(*slot.m_EquippedPanel, "adopting", "With you", kit::kGreen);
    // It stands in for the mark above the word.
    slot.m_CertificateBtn = kit::RoundButton(side, "CertificateButton", Center(0, 22).Size(76), "glyph_edit",
                                             {slot, &DecoItemSlot::OnClickCertificate})
                                .GetNode();
}

// The icon stands at the button's left end, inside it, and the figures take the rest.
Text& BuildOffer(Node& side, const std::string& name, float y, const kit::Art& icon, Tone tone, kit::Handler onClick) {
    // The anchors run from the side's left edge to its right, so the button widens with the cell
    // while its height stays 70. At y 36 and -36 the two offers span 1 to 71 and -71 to -1, which
    // leaves a gap of 2; a taller button would make them overlap.
    const Placement acrossSide{{0, 0.5f}, {1, 0.5f}, Vec2(0.5f), {0, y}, {0, 70}};
    Button& button = kit::TextButton(side, name, acrossSide, {}, std::move(onClick), tone);
    kit::Icon(button, "Icon", Left(24, 4).Size(40), icon);
    Text& label = kit::LabelOf(button);
    // The icon is 40 wide around 24 and ends at 44, so the text begins at about that point. The
    // bottom inset is 10 more than the top one, which lifts the figures by 5, in step with the
    // icon's own lift of 4.
    label.GetNode().Place(Stretch(Insets{42, 4, 5, 14}));
    return label;
}

void BuildOffers(Node& side, DecoItemSlot& slot) {
    slot.m_PriceText = BuildOffer(side, "BuyButton", 36, "gold", Tone::Gold, {slot, &DecoItemSlot::OnClickBuy});
    // BuildOffer hands back the label alone, so the button's node is reached as the label's
    // parent. This relies on the kit placing a button's label directly beneath it.
    slot.m_BuyBtn = slot.m_PriceText->GetNode().Parent();
    slot.m_AdPriceTxt = BuildOffer(side, "AdButton", -36, "ad", Tone::Sky, {slot, &DecoItemSlot::OnClickWatchAds});
    slot.m_AdsBtn = slot.m_AdPriceTxt->GetNode().Parent();
    // This spans -46 to 30 in height and so covers parts of both offers above. It is an
    // alternative to them, not a third button to show at the same time.
    slot.m_GotoBtn = kit::TextButton(side, "GoButton", Center(0, -8).Size(kOfferWidth, 76),
                                     kit::Loc("Deco/win_it", "Win it"), {slot, &DecoItemSlot::OnClickGoto})
                         .GetNode();
}

// The slot component ends up two levels down, under Views, and not on the cell's root itself.
void BuildGridCell(Node& root) { DecoItemSlot::BuildView(kit::Group(kit::Group(root, "Views"), "DecoItemSlot")); }

void BuildTabs(Node& tray, DecorationPanel& panel) {
    using enum DecoItemType;
    // UIDecoTab numbers the tabs by their position in its list, which is filled in this order:
    // Wall, the third, gets 2. The order must stay that of DecoItemType, or a highlight chosen by
    // kind would fall on the wrong tab.
    const std::pair<DecoItemType, void (DecorationPanel::*)()> tabs[] = {{Skin, &DecorationPanel::OnClickSkinTab},
                                                                         {Pet, &DecorationPanel::OnClickPetTab},
                                                                         {Wall, &DecorationPanel::OnClickWallTab},
                                                                         {Table, &DecorationPanel::OnClickTableTab},
                                                                         {Food, &DecorationPanel::OnClickFoodTab}};
    Node& row = kit::Row(tray, "Tabs", Top(-2).Size(600, 84), 6);
    panel.m_UIDecoTab = row.Add<UIDecoTab>();
    for (const auto& [type, onClick] : tabs) {
        Node& node = kit::Group(row, EnumName(type) + "Tab", Center().Size(110, 84));
        auto& tab = node.Add<DecoTabButton>();
        tab.layoutElement = node;
        // Both backgrounds fill the tab and neither is switched off here. They become exclusive
        // once SetChosen is called, so a tab needs a first SetLayout to look right.
        tab.bgInactive = kit::Panel(node, "Inactive", Stretch(), "card_plain").GetNode();
        tab.bgActive = kit::Panel(node, "Active", Stretch(), "tab_on").GetNode();
        tab.icon = kit::Icon(node, "Icon", Center(0, 5).Size(72), "Images/Deco/tab_" + EnumName(type));
        // One tap has two effects: Press moves the highlight, and the added handler makes the
        // panel change its list. The method pointer is captured by value because the table of tabs
        // is gone by the time of a tap.
        kit::MakeButton(node, {tab, &DecoTabButton::Press}).onClick.Add(&panel, [&panel, onClick] {
            (panel.*onClick)();
        });
        node.Require<SoundButton>().m_ButtonSoundType = ButtonSoundType::Tab;
        panel.m_UIDecoTab->listBtn.push_back(tab);
    }
}

void BuildPopupConfirmBuyDeco(Node& root) {
    auto& popup = root.Add<PopupConfirmBuyDeco>();
    kit::PopupRoot(root, PopupOrder::TransparentInfo);
    // The markers are two places for Main, the second 140 higher. Main is a group beside them, so
    // it can be moved to either without shifting the root.
    popup.m_RectTransformPopup_PosNormal = kit::Marker(root, "PosNormal", Center());
    popup.m_RectTransformPopup_PosShowMRECBanner = kit::Marker(root, "PosShowMRECBanner", Center(0, 140));
    popup.m_RectTransformMainPopup = kit::Group(root, "Main", Center());
    Node& body = kit::Frame(popup.m_RectTransformMainPopup, Center().Size(560, 610),
                            kit::Loc("Common/confirm_purchase", "Buy it?"), {popup, &PopupConfirmBuyDeco::Close})
                     .body;
    Image& well = kit::Well(body, "Item", TopBand(290));
    kit::Rays(well, Center().Size(290));
    popup.m_Preview = DecoPreview::Build(well.GetNode(), "Preview", Center().Size(330, 256));
    // The question and the price are built without text because both depend on the item, so the
    // popup has to fill them whenever it is opened for another one.
    popup.m_BuyTxt = kit::Label(body, "Question", Bottom(154).Size(470, 84));
    popup.m_Price = kit::LabelOf(kit::Shiny(kit::PriceButton(body, "BuyButton", Bottom(54).Size(300, 96), {},
                                                             {popup, &PopupConfirmBuyDeco::ClickContinue})));
}

void BuildPopupGetRewardDeco(Node& root) {
    auto& popup = root.Add<PopupGetRewardDeco>();
    kit::PopupRoot(root, PopupOrder::Noti, kRewardOffset);
    kit::Rays(root, Center(0, 70).Size(900));
    kit::Appear(kit::Label(root, "Title", Center(0, 400).Size(590, 120), kit::Loc("Deco/its_yours", "It's yours!"),
                           kit::kAmount.Size(72).Outlined(8, kit::kPlum)));

    Node& prize = kit::Group(root, "Prize", Center(0, 70).Size(440, 460));
    popup.uiAnimation = kit::Appear(prize);
    // The plain border and the gold frame fill the same area as the whole prize, so they are
    // alternatives for the popup to choose between.
    popup.m_Border = kit::Panel(prize, "Border", Stretch(), "frame").GetNode();
    popup.m_LimitedFrame = kit::Card(prize, "LimitedFrame", Stretch(), Tone::Gold).GetNode();
    popup.m_Preview = DecoPreview::Build(prize, "Preview", Stretch(Insets{44, 40, 44, 64}));
    // The container is given no size: it is a point 90 above the prize's bottom edge where a pet
    // can be attached. Its scale enlarges whatever is put inside.
    popup.m_PetContainer = kit::Group(prize, "Pet", Bottom(90));
    popup.m_PetContainer->SetScale(1.55f);
    popup.m_LimitedTag = BuildLimitedTag(prize, TopLeft(80, 14).Size(190, 56));
    popup.m_BuyTxt = kit::Ribbon(prize, "Name", Bottom(-4).Size(520, 100), {});
    kit::Sparkles(root, "Sparkles", Center(0, 70).Size(560));
    // Continue goes through the prizes one by one; the cross, like the back key, skips the rest.
    kit::CloseButton(prize, TopRight(10, 10).Size(76), {popup, &PopupGetRewardDeco::Close});

    kit::Shiny(kit::TextButton(root, "ContinueButton", Center(0, -340).Size(320, 104),
                               kit::Loc("Deco/lovely", "Lovely!"), {popup, &PopupGetRewardDeco::OnClickBtn}));
    kit::ConfettiRain(root, "Confetti");
}

// A line of the certificate: what it states, and the entry.
std::pair<Ref<Text>, Ref<Text>> BuildEntry(Node& sheet, const std::string& name, float down) {
    // With down at 578 the texts stand at 578 and the rule at 602, below them. The caption spans
    // -220 to 0 and the value 8 to 220, so together they match the rule's width of 440.
    kit::Fill(sheet, "Rule", Top(down + 24).Size(440, 3), kit::kPink);
    const TextStyle entry = kit::kBody.Size(26).Align(HAlign::Right).OneLine();
    Text& caption = kit::Label(sheet, name + "Caption", Top(down, -110).Size(220, 36), {},
                               kit::kSmall.Size(24).Align(HAlign::Left).OneLine());
    Text& value = kit::Label(sheet, name, Top(down, 114).Size(212, 36), {}, entry);
    // One of the values is the player's own name, so it is drawn as typed and characters that look
    // like markup are not taken as formatting.
    value.style.markup = false;
    return {caption, value};
}

void BuildPopupAdoptPet(Node& root) {
    auto& popup = root.Add<PopupAdoptPet>();
    kit::PopupRoot(root, PopupOrder::TransparentInfo2);
    Node& sheet = kit::Icon(root, "Certificate", Center(0, 70).Size(580, 760), "Images/Deco/certificate").GetNode();
    kit::Appear(sheet);
    kit::Ribbon(sheet, "Title", Top(30).Size(540, 100), kit::Loc("Deco/adoption_title", "Adoption Certificate"));
    popup.m_PetContainer = kit::Group(sheet, "Pet", Top(392));
    popup.m_PetContainer->SetScale(1.3f);
    popup.m_NameField =
        kit::TextField(sheet, "NameField", Top(492).Size(440, 78), kit::Loc("Deco/name_me", "Name me!"));
    kit::Icon(popup.m_NameField, "Pencil", Right(38).Size(44), "glyph_edit");
    // BuildEntry returns the caption first and the value second, so the fields must be tied in
    // that order or the headings and entries would change places.
    std::tie(popup.m_DateTxt, popup.m_DateAdoptTxt) = BuildEntry(sheet, "Date", 578);
    std::tie(popup.m_OwnerTxt, popup.m_RealOwnerTxt) = BuildEntry(sheet, "Owner", 642);

    // The sound follows the animation's events, not the opening of the popup, so it stays in time
    // when the stamp is held back. The handler does not look at the event's name: a further event
    // in the rig would play the sound as well.
    popup.m_StampAnim = kit::Skeleton(sheet, "Stamp", Top(360, 160), "Animation/Deco/Stamp_Rig");
    popup.m_StampAnim->onEvent.Add(
        &popup, [](TrackEntry&, const std::string&) { SoundConfig::getInstance().PlaySoundCompleteStep(); });
    // The back key acts as OK here, so leaving that way also stores a changed name and is likewise
    // refused when the name is too long.
    kit::WithBackKey(kit::TextButton(root, "AcceptButton", Center(0, -390).Size(320, 104), "OK",
                                     {popup, &PopupAdoptPet::OnClickAccept}));
}

// Constructing these constants is what registers the builders, during static initialization, so no
// popup may be requested from another static object's constructor.
const RegisterTemplate kConfirm(PopupConfirmBuyDeco::kTemplate, BuildPopupConfirmBuyDeco);
const RegisterTemplate kReward(PopupGetRewardDeco::kTemplate, BuildPopupGetRewardDeco);
const RegisterTemplate kAdopt(PopupAdoptPet::kTemplate, BuildPopupAdoptPet);

}  // namespace

void DecoItemSlot::BuildView(Node& node) {
    auto& slot = node.Add<DecoItemSlot>();
    kit::Card(node, "Card", Stretch());
    slot.m_LimitedFrame = kit::Card(node, "LimitedFrame", Stretch(), Tone::Gold).GetNode();
    slot.m_Preview = DecoPreview::Build(node, "Preview", Left(kPreviewMiddle, 3).Size(118, 138));
    const kit::LabelParts petName =
        kit::Pill(node, "PetName", BottomLeft(kPreviewMiddle, 28).Size(122, 34), {}, {}, Tone::Plain);
    slot.m_PetNameArea = petName.node;
    slot.m_PetName = petName.label;
    // Pets can be named by the player, so the plate shows the name literally.
    slot.m_PetName->style.markup = false;
    slot.m_SelectedPanel = kit::SelectedFrame(node).GetNode();
    // The whole cell is a button that selects the item, and the offers built below are descendants
    // of it with handlers of their own.
    kit::MakeButton(node, {slot, &DecoItemSlot::OnClickItemSlot});

    Node& side = kit::Group(node, "Side", Stretch(kOffersInsets).Shift(0, 2));
    BuildOwnership(side, slot);
    BuildOffers(side, slot);
    slot.m_LimitedTag = BuildLimitedTag(node, TopRight(66, 16).Size(124, 36));
}

void BuildDecorationPanel(Node& parent, GameScene& scene) {
    // Hidden from the start; GameScene::SwitchPanel activates it when the decoration sub-screen is
    // entered.
    Node& root = kit::Hidden(kit::Group(parent, "DecorationPanel"));
    auto& panel = root.Add<DecorationPanel>();
    scene.m_DecorationPanel = panel;
    panel.m_CharacterPanel = scene.m_CharacterPanel;

    // The back button alone goes inside the safe area. The tray hangs from the root instead,
    // because it is meant to run past the bottom edge.
    Node& safeArea = kit::Group(root, "SafeArea").Add<MySafeAreaDetector>().GetNode();
    kit::WithBackKey(kit::RoundButton(safeArea, "BackButton", TopLeft(56, 52).Size(78), "glyph_back",
                                      {scene, &GameScene::FromDecoToHomeState}));

    Placement trayPlace = Stretch(Insets{0, kTrayBelowMiddle, 0, -kTrayTuck});
    // Lowering the top anchor from the screen's top to its middle makes the top inset count from
    // there. On a screen 1280 high the tray is 640 - 198 + 30 = 472 high.
    trayPlace.anchorMax.y = 0.5f;
    Image& tray = kit::Panel(root, "Tray", trayPlace, "tray");
    // Lets the tray itself catch taps that fall between the cells.
    tray.raycastTarget = true;
    panel.m_AnimUI = kit::Appear(tray, AnimType::MoveUp);
    Node& viewport = kit::Viewport(tray, "List", Stretch(Insets{20, 46, 20, 30}));
    auto& grid = viewport.Add<DecorationItemGridAdapter>();
    grid.cellTemplate = Template("Cell", BuildGridCell);
    grid.cellSize = kCellSize;
    grid.spacing = Vec2(8);
    grid.padding = Insets{6, 10, 6, 16};
    // No fixed number of lanes, so the width decides. A tray 720 wide leaves 680 for the viewport
    // and 668 inside the padding: two cells of 256 and a gap of 8 fit, three do not, and the two
    // widen to 330 each.
    grid.lanes = 0;
    grid.fillLanes = true;
    panel.listAdapter = grid;
    BuildTabs(tray.GetNode(), panel);
}

}  // namespace scoop
