/*
 * Builds the node trees of the two login popups and registers each builder under a prefab path. A
 * builder adds the popup's component before anything else, since the buttons and the frame's close
 * action bind to its methods. It then stores in the component's Ref fields the nodes and labels
 * that the popup's Show method later switches or writes to.
 */
#include "shell/kit/kit.hpp"
#include "shell/login/popup_link_fb.hpp"
#include "shell/login/popup_login_select.hpp"
#include "shell/widgets/user_avatar.hpp"

namespace scoop {
namespace {

void BuildPopupLoginSelect(Node& root) {
    auto& popup = root.Add<PopupLoginSelect>();
    kit::PopupRoot(root, PopupOrder::TransparentInfo);
    Node& body = kit::Frame(root, Center().Size(560, 740), kit::Loc("Settings/login_title", "Log in"),
                            {popup, &PopupLoginSelect::ClickClose})
                     .body;
    Image& well = kit::Well(body, "Pitch", TopBand(290));
    kit::Icon(well, "Cloud", Top(100).Size(200, 160), "Images/Login/cloud_save");
    kit::Label(well, "Message", Bottom(58).Size(430, 84),
               kit::Loc("Settings/login_msg", "Link an account to keep your progress safe."));

    // Once Show has run, at most three of the four buttons are active: Google and Play Games need
    // android, Apple needs ios. Three heights of 92 come to 276, which the 316 of this column
    // holds; four would need 368.
    Node& choices = kit::Column(body, "Choices", Bottom(158).Size(440, 316), 14);
    const auto choice = [&](const char* name, const kit::Caption& caption, void (PopupLoginSelect::*click)(),
                            kit::Tone tone) -> Node& {
        return kit::TextButton(choices, name, Center().Size(420, 92), caption, {popup, click}, tone).GetNode();
    };
    // This node is not kept, because PopupLoginSelect::Show switches only the other three and
    // leaves Facebook on for every platform.
    choice("FacebookButton", "Facebook", &PopupLoginSelect::ClickFB, kit::Tone::Sky);
    popup.btnLoginGoogle = choice("GoogleButton", "Google", &PopupLoginSelect::ClickGoogle, kit::Tone::Berry);
    popup.btnPlayService =
        choice("PlayServiceButton", "Play Games", &PopupLoginSelect::ClickPlayGameServices, kit::Tone::Green);
    popup.btnIOS = choice("AppleButton", "Apple", &PopupLoginSelect::ClickIOSLogin, kit::Tone::Plain);
}

void BuildPopupLinkFB(Node& root) {
    auto& popup = root.Add<PopupLinkFB>();
    kit::PopupRoot(root, PopupOrder::TransparentInfo);
    Node& body = kit::Frame(root, Center().Size(560, 700), kit::Loc("Settings/link_title", "Saved game"),
                            {popup, &PopupLinkFB::ClickClose})
                     .body;

    Image& well = kit::Well(body, "Account", TopBand(210));
    Image& avatar = kit::Avatar(well, "Avatar", Center(-120, 0).Size(160), "Images/Login/cloud_save");
    popup.m_ImgUserAvatar = avatar.GetNode().Add<UserAvatar>();
    popup.m_ImgUserAvatar->image = avatar;
    // The labels are kept because PopupLinkFB::Show overwrites these starting texts with the
    // account's level and ruby.
    popup.txtLevel = kit::Pill(well, "Level", Center(110, 40).Size(190, 56), "1", "exp").label;
    popup.txtRuby = kit::Pill(well, "Ruby", Center(110, -40).Size(190, 56), "0", "ruby").label;

    kit::Label(body, "Message", Top(288).Size(470, 130),
               kit::Loc("Settings/link_msg",
                        "This account already has a game. Which one do you want to keep? The other is lost."));
    kit::TextButton(body, "SyncServerButton", Bottom(156).Size(420, 92),
                    kit::Loc("Settings/link_keep_server", "Load this game"), {popup, &PopupLinkFB::OnClickSyncServer});
    kit::TextButton(body, "OverrideServerButton", Bottom(50).Size(420, 92),
                    kit::Loc("Settings/link_keep_device", "Keep playing mine"),
                    {popup, &PopupLinkFB::OnClickOverrideServer}, kit::Tone::Pink);
}

// Each path must equal, letter for letter, the one that the popup's getInstance passes on.
const RegisterTemplate kLoginSelect("Prefabs/UI/Home/PopupLoginSelect", BuildPopupLoginSelect);
const RegisterTemplate kLinkFB("Prefabs/UI/Home/PopupLinkFB", BuildPopupLinkFB);

}  // namespace
}  // namespace scoop
