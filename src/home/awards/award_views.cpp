/*
 * Builds the nodes of the award cell, the guide popup and the new-award popup, and wires their
 * references and buttons. BuildAwardItem serves both the cell and the guide, at different sizes.
 * The two popups are registered under the paths that their getInstance loads, while the cell's
 * template goes straight to the grid adapter that Build returns.
 */
#include "home/awards/award_item.hpp"
#include "home/awards/popup_award_guide.hpp"
#include "home/awards/popup_new_award.hpp"
#include "home/gifts/celebration_view.hpp"

namespace scoop {
namespace {

constexpr Vec2 kCellSize{162, 196};

// The medal lies at the top of the node, and the texts, in a group of their own, below it.
AwardItem& BuildAwardItem(Node& node, float medalSize) {
    auto& item = node.Add<AwardItem>();
    // With a medal of 124 the offset is 66 and the lock below measures 34.72; with 236 they are
    // 122 and 66.08.
    item.m_ImgBG = kit::Icon(node, "Faded", Top(medalSize / 2 + 4).Size(medalSize));
    // The coloured medal is a child stretched over the faded one, so colour climbs over it from
    // the bottom as UpdateUI raises fillAmount.
    item.m_Img = kit::Icon(item.m_ImgBG, "Medal", Stretch());
    item.m_Img->fillFrom = FillFrom::Bottom;
    item.m_InActive = kit::Lock(item.m_ImgBG, BottomRight(16, 26).Size(medalSize * 0.28f)).GetNode();
    Node& texts = kit::Column(node, "Texts", BottomBand(54, 13), 0);
    item.m_AwardName = kit::Label(texts, "Name", Center().Size(152, 28), {}, kit::kBody.Size(20).OneLine());
    item.m_TxtProgress = kit::Label(texts, "Progress", Center().Size(152, 26), {}, kit::kSmall.Size(20).OneLine());
    return item;
}

void BuildAwardCell(Node& root) {
    Node& card = kit::Card(root, "AwardItem", Stretch()).GetNode();
    kit::MakeButton(card, {BuildAwardItem(card, 124), &AwardItem::OnClickAwardItem});
}

void BuildAwardGuide(Node& root) {
    auto& guide = root.Add<PopupAwardGuide>();
    guide.popupBG = kit::PopupRoot(root, PopupOrder::TransparentInfo);
    const kit::FrameParts frame =
        kit::StillFrame(root, Center().Size(540, 620), {}, {guide, &PopupAwardGuide::OnClickMiddle});
    kit::WithBackKey(*frame.close);
    guide.popup = frame.panel;
    guide.m_LbTitle = frame.title;
    guide.m_RectTransformMainPopup = frame.panel.GetNode();
    guide.m_RectTransformPopup_PosNormal = kit::Marker(root, "PosNormal", Center());
    guide.m_RectTransformPopup_PosShowMRECBanner = kit::Marker(root, "PosAboveAd", Center(0, 130));

    Node& well = kit::Well(frame.body, "Award", TopBand(250)).GetNode();
    // Unlike in the cell, no button is made around the item, so a tap on this medal does not open
    // the guide again.
    guide.m_AwardItem = BuildAwardItem(well, 236);
    // Hidden rather than left out, because UpdateUI writes to both labels without a null test. It
    // switches the progress label's own node, not this group, so the group stays hidden.
    well.Find("Texts")->SetActive(false);
    guide.m_LbMsg = kit::Label(frame.body, "Message", Top(302).Size(450, 84));
    guide.m_LbProgress =
        kit::Label(frame.body, "Count", Top(368).Size(450, 44), {}, kit::kHeading.Colored(kit::kBerry).OneLine());
    kit::TextButton(frame.body, "GoButton", Bottom(50), kit::Loc("Common/go", "Go"),
                    {guide, &PopupAwardGuide::OnClickGoto});
}

void BuildNewAward(Node& root) {
    auto& popup = root.Add<PopupNewAward>();
    const CelebrationParts parts = BuildCelebration(root, 10, kit::Loc("Award/new_award_title", "New award!"));
    popup.m_Img = parts.badge;
    popup.txtNewAchievement = parts.message;
    popup.m_UIAnim = parts.panel.GetNode().Require<AnimShowUI_Static>();
    kit::TextButton(parts.body, "OkButton", Bottom(52), "OK", {popup, &PopupNewAward::ClickOk});
}

const RegisterTemplate kGuide("Prefabs/UI/Common/PopupAwardGuide", BuildAwardGuide);
const RegisterTemplate kNewAward("Prefabs/UI/Common/PopupNewAward", BuildNewAward);

}  // namespace

AwardItemGridAdapter& AwardItemGridAdapter::Build(Node& parent) {
    auto& grid = kit::Viewport(parent, "Awards", Stretch(2)).Add<AwardItemGridAdapter>();
    grid.cellTemplate = Template("Award", BuildAwardCell);
    grid.cellSize = kCellSize;
    grid.spacing = Vec2(7);
    grid.padding = Insets::All(8);
    // Three cells of 162, two gaps of 7 and a padding of 8 on both sides come to 516 across.
    grid.lanes = 3;
    return grid;
}

}  // namespace scoop
