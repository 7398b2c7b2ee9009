#pragma once

#include "data/login/login_data.hpp"
#include "engine/core/task.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

// Asks which account to log in with. Any answer, closing included, is reported once and removes the popup.
class PopupLoginSelect : public SingletonPopup<PopupLoginSelect> {
public:
    static PopupLoginSelect& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Home/PopupLoginSelect"); }

    Ref<Node> btnLoginGoogle, btnPlayService, btnIOS;

    using SingletonPopup::Show;
    void Show(std::function<void(LoginProvider)> callback);
    Task<LoginProvider> ShowAsync();

    void ClickFB() { Answer(LoginProvider::Facebook); }
    void ClickPlayGameServices() { Answer(LoginProvider::PlayGameService); }
    void ClickGoogle() { Answer(LoginProvider::Google); }
    void ClickIOSLogin() { Answer(LoginProvider::IOS); }
    void ClickClose() { Answer(LoginProvider::None); }

private:
    void Answer(LoginProvider provider);

    std::function<void(LoginProvider)> ClickLogin;
};

}  // namespace scoop
