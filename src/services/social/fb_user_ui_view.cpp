/*
 * Builds the panel for the social user and registers it as a template. The builder adds the
 * component first and then hands it the picture, the name and the button that its methods fill and
 * switch.
 */
#include "engine/core/node.hpp"
#include "engine/core/template.hpp"
#include "engine/render/image.hpp"
#include "foundation/images/remote_image.hpp"
#include "services/social/fb_user_ui.hpp"
#include "shell/kit/kit.hpp"

namespace scoop {

namespace {

// Everything is built visible; FBUserUI::Start then hides what does not fit the login state.
void BuildFBUserUI(Node& root) {
    auto& panel = root.Add<FBUserUI>();
    root.SetSizeDelta({460, 128});
    panel.m_ImgAvatar = kit::Icon(root, "Avatar", Left(64).Size(128)).GetNode().Add<RemoteImage>();
    panel.m_LbUserName = kit::Label(root, "Name", Right(156).Size(312, 60), {}, kit::kBody.Align(HAlign::Left));
    // The panel plays the click itself.
    Image& button = kit::Panel(root, "LoginButton", Center().Size(260, 92), kit::Art::Toned("button", kit::Tone::Sky));
    kit::Label(button, "Label", Stretch(12), "Log in", kit::TextOn(kit::Tone::Sky, 34));
    panel.m_BtnLogin = kit::MakeTappable(button, {panel, &FBUserUI::OnClickLogin});
}

const RegisterTemplate kPanel(FBUserUI::kTemplate, BuildFBUserUI);

}  // namespace

}  // namespace scoop
