#pragma once

#include "data/login/login_data.hpp"
#include "engine/core/task.hpp"
#include "shell/popup/singleton_popup.hpp"

namespace scoop {

class Text;
class UserAvatar;

// Shows the progress that an account already has and asks whether that or the device's is to be kept. Any answer,
// closing included, is reported once and removes the popup.
class PopupLinkFB : public SingletonPopup<PopupLinkFB> {
public:
    static PopupLinkFB& getInstance() { return SingletonPopup::getInstance("Prefabs/UI/Home/PopupLinkFB"); }

    Ref<Text> txtRuby, txtLevel;
    Ref<UserAvatar> m_ImgUserAvatar;

    using SingletonPopup::Show;
    void Show(const LinkFBInfo& fbInfo, std::function<void(LinkFBResult)> actionCallback);
    Task<LinkFBResult> ShowAsync(const LinkFBInfo& fbInfo);

    void OnClickSyncServer() { Answer(LinkFBResult::SyncServer); }
    void OnClickOverrideServer() { Answer(LinkFBResult::OverrideServer); }
    void ClickClose() { Answer(LinkFBResult::None); }

private:
    void Answer(LinkFBResult result);

    std::function<void(LinkFBResult)> ClickAction;
};

}  // namespace scoop
