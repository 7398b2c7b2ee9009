#pragma once

#include "foundation/single_instance.hpp"
#include "shell/popup/popup.hpp"

namespace scoop {

class Button;
class Text;

// Says that a newer build exists. For a build that is no longer supported it has no "later" button and never closes.
class PopupUpdateVersion : public SingleInstance<PopupUpdateVersion, Popup> {
public:
    static PopupUpdateVersion& getInstance();
    // Shows it only if this build is older than the remote "newest_version".
    static void CheckShow(Action onClickUpdate = {}, Action onClickLater = {});
    static void HidePopup() { getInstance().Dismiss(); }

    Ref<Text> m_LbMsg, m_LbTitle;
    Ref<Button> m_BtnUpdate, m_BtnLater;
    Ref<Text> m_LbBtnUpdate, m_LbBtnLater;

    using Popup::Show;
    void Show(Action onClickUpdate, Action onClickLater);
    void UpdateUI();
    void OnClickUpdate();
    void OnClickLater();

private:
    Action m_OnClickUpdate, m_OnClickLater;
};

}  // namespace scoop
