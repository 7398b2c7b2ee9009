#pragma once

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace scoop {

class Button;
class RemoteImage;
class Text;
struct FBUserInfo;

// A small panel with the social user's name and picture, or a login button while there is no such user.
class FBUserUI : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/FBUserUI";

    void LoadFBUserInfoFromCache();
    void OnClickLogin();
    void OnLoginSuccess(const FBUserInfo& user) { LoadFBUserInfoFromCache(); }

    void Start() override;

    Ref<Text> m_LbUserName;
    Ref<RemoteImage> m_ImgAvatar;
    Ref<Button> m_BtnLogin;

private:
    void ListenForLogin();
};

}  // namespace scoop
