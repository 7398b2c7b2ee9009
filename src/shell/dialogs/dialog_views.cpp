
/*
 * Builds the message, update and no-internet dialogs from kit parts and registers each under its
 * prefab path. The first two share BuildDialog, which hides the root and gives the popup its
 * background and panel. Their builders also store the labels and buttons whose texts are left
 * empty here, while the no-internet dialog has all its texts from the start.
 */
#include "foundation/text/language_utils.hpp"
#include "shell/dialogs/popup_message.hpp"
#include "shell/dialogs/popup_no_internet.hpp"
#include "shell/dialogs/popup_update_version.hpp"
#include "shell/kit/kit.hpp"
#include "shell/widgets/relays.hpp"

namespace scoop {
namespace {

// Messages go above every other popup.
constexpr int kMessageOffset = 50;

// The root stays hidden until Show, so that hiding a popup that was never shown flashes nothing.
kit::FrameParts BuildDialog(Popup& popup, int offset, Vec2 size, const kit::Caption& title, kit::Handler onClose = {}) {
    // The root is the popup's own node, so a builder has to add the component before it calls
    // this.
    Node& root = kit::Hidden(popup.GetNode());
    popup.popupBG = kit::PopupRoot(root, PopupOrder::Noti, offset);
    kit::FrameParts frame = kit::StillFrame(root, Center().Size(size), title, std::move(onClose));
    popup.popup = frame.panel;
    return frame;
}

void BuildMessage(Node& root) {
    auto& box = root.Add<PopupMessage>();
    const kit::FrameParts frame = BuildDialog(
        box, kMessageOffset, {570, 440}, LanguageUtils::GetLocalizeString("notice", "Notice"), PopupMessage::HidePopup);
    box.m_RectTransformMainPopup = frame.panel.GetNode();
    // The two markers give the popup a normal place and one 170 units higher, so its code needs no
    // coordinates of its own.
    box.m_RectTransformPopup_PosNormal = kit::Marker(root, "PosNormal", Center());
    box.m_RectTransformPopup_PosShowMRECBanner = kit::Marker(root, "PosAboveAd", Center(0, 170));
    box.m_ButtonClose = frame.close;
    box.m_LbTitle = frame.title;
    // The parent of the first star holds the whole row, so a single link ties all the stars to the
    // title.
    Node& title = frame.title.GetNode();
    title.Add<VisibilityLink>(*kit::Stars(*title.Parent(), "Stars", Center(0, 10), 3, 50).front()->GetNode().Parent(),
                              true);

    box.m_LbMsg = kit::Label(frame.body, "Message", Stretch(Insets{10, 0, 10, 112}), {}, kit::kBody.Size(30));
    // Two buttons 236 wide, shifted 124 to either side, leave a gap of 12. The middle button lies
    // across that gap and would overlap both if all three were shown.
    box.m_BtnLeft = kit::TextButton(frame.body, "LeftButton", Bottom(50, -124).Size(236, 92), {},
                                    {box, &PopupMessage::OnClickLeft});
    box.m_BtnRight = kit::TextButton(frame.body, "RightButton", Bottom(50, 124).Size(236, 92), {},
                                     {box, &PopupMessage::OnClickRight}, kit::Tone::Pink);
    box.m_BtnMiddle = kit::TextButton(frame.body, "MiddleButton", Bottom(50), {}, {box, &PopupMessage::OnClickMiddle});
    box.m_LbLeft = kit::LabelOf(box.m_BtnLeft);
    box.m_LbRight = kit::LabelOf(box.m_BtnRight);
    box.m_LbMiddle = kit::LabelOf(box.m_BtnMiddle);
}

void BuildUpdateVersion(Node& root) {
    auto& popup = root.Add<PopupUpdateVersion>();
    // Offset 60 lies between the message's 50 and the no-internet dialog's 70, so each keeps its
    // own place within the same order. No close handler is passed here.
    const kit::FrameParts frame = BuildDialog(popup, kMessageOffset + 10, {570, 640}, {});
    popup.m_LbTitle = frame.title;

    Image& well = kit::Well(frame.body, "Picture", TopBand(240));
    kit::Rays(well, Center().Size(240));
    kit::Icon(well, "Gift", Center().Size(170), "gift");
    kit::Sparkles(well, "Sparkles", Center().Size(360, 190));
    // The insets follow the neighbours: 240 for the picture plus 12, and 100 for the button row
    // plus 12. Change them together.
    popup.m_LbMsg = kit::Label(frame.body, "Message", Stretch(Insets{10, 252, 10, 112}));

    // The buttons take 190 + 12 + 284 = 486 units, which has to fit in the frame's 570.
    Node& buttons = kit::Row(frame.body, "Buttons", BottomBand(100), 12);
    popup.m_BtnLater = kit::TextButton(buttons, "LaterButton", Center().Size(190, 92), {},
                                       {popup, &PopupUpdateVersion::OnClickLater}, kit::Tone::Plain);
    popup.m_BtnUpdate = kit::TextButton(buttons, "UpdateButton", Center().Size(284, 92), {},
                                        {popup, &PopupUpdateVersion::OnClickUpdate});
    popup.m_LbBtnLater = kit::LabelOf(popup.m_BtnLater);
    popup.m_LbBtnUpdate = kit::LabelOf(popup.m_BtnUpdate);
}

// Does without BuildDialog, so the root is not hidden here and no parts are stored in the popup.
void BuildNoInternet(Node& root) {
    auto& popup = root.Add<PopupNoInternet>();
    kit::PopupRoot(root, PopupOrder::Noti, kMessageOffset + 20);
    Node& body =
        kit::Frame(root, Center().Size(570, 640), kit::Loc("Default/require_internet_title", "No internet connection!"))
            .body;
    kit::Icon(kit::Well(body, "Picture", TopBand(240)), "Offline", Center().Size(200), "offline");
    kit::Label(body, "Message", Stretch(Insets{10, 252, 10, 112}),
               kit::Loc("Default/require_internet", "Please connect your device to internet and try again."));
    kit::TextButton(body, "ContinueButton", Bottom(50), kit::Loc("Default/retry", "Retry"),
                    {popup, &PopupNoInternet::OnClickContinue});
}

// The builders are local to this file and reached only through these paths, so a changed path must
// also change wherever the dialog is opened.
const RegisterTemplate kMessage("Prefabs/UI/Common/PopupMessage", BuildMessage);
const RegisterTemplate kUpdateVersion("Prefabs/UI/Common/PopupUpdateVersion", BuildUpdateVersion);
const RegisterTemplate kNoInternet("Prefabs/UI/PopupNoInternet", BuildNoInternet);

}  // namespace

}  // namespace scoop
