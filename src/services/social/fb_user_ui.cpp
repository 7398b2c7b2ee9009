/*
 * Shows the user stored on the device and redraws the panel after each successful login. Start
 * draws the stored state first and then subscribes, so a known user appears without any request.
 */
#include "services/social/fb_user_ui.hpp"

#include "engine/render/text.hpp"
#include "engine/ui/button.hpp"
#include "foundation/images/remote_image.hpp"
#include "services/social/fb_user_info.hpp"
#include "services/social/my_facebook_util.hpp"
#include "shell/sound/sound_config.hpp"

namespace scoop {

void FBUserUI::Start() {
    LoadFBUserInfoFromCache();
    ListenForLogin();
}

void FBUserUI::ListenForLogin() { MyFacebookUtil::getInstance().OnLoginSuccess.Add(this, &FBUserUI::OnLoginSuccess); }

void FBUserUI::LoadFBUserInfoFromCache() {
    constexpr int kAvatarSize = 128, kSmallestAvatar = 6;
    const FBUserInfo user = MyFacebookUtil::GetFBUserInfo();
    // The stored id alone decides: either the name and picture are visible or the login button is.
    const bool loggedIn = !user.m_FBID.empty();
    m_LbUserName->SetText(user.m_FBName);
    m_LbUserName->SetActive(loggedIn);
    m_ImgAvatar->SetActive(loggedIn);
    m_BtnLogin->SetActive(!loggedIn);
    // Without an id there is no picture address to load.
    if (loggedIn) m_ImgAvatar->LoadImageFromURL(user.getAvatarURL(kAvatarSize), kSmallestAvatar);
}

void FBUserUI::OnClickLogin() {
    SoundConfig::getInstance().PlaySoundClick();
    MyFacebookUtil::getInstance().DoLoginFB();
    // The login has replaced this panel's handler.
    ListenForLogin();
}

}  // namespace scoop
