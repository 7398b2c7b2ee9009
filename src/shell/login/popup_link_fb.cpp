/*
 * Fills the choice between two saved games with the account's level, ruby and picture, and hands
 * the answer back through a callback or an awaited task.
 */
#include "shell/login/popup_link_fb.hpp"

#include "engine/render/text.hpp"
#include "shell/widgets/user_avatar.hpp"

namespace scoop {

void PopupLinkFB::Show(const LinkFBInfo& fbInfo, std::function<void(LinkFBResult)> actionCallback) {
    Show();
    txtLevel->SetText(std::to_string(fbInfo.slevel));
    txtRuby->SetText(std::to_string(fbInfo.sruby));
    if (!fbInfo.url_avatar.empty()) m_ImgUserAvatar->LoadAvatar(fbInfo.url_avatar);
    ClickAction = std::move(actionCallback);
}

Task<LinkFBResult> PopupLinkFB::ShowAsync(const LinkFBInfo& fbInfo) {
    const Completion<LinkFBResult> choice;
    Show(fbInfo, [choice](LinkFBResult result) { choice.Complete(result); });
    return choice.GetTask();
}

void PopupLinkFB::Answer(LinkFBResult result) {
    // ClickAction is emptied before the call, so a second tap finds no callback and cannot report
    // another answer.
    if (const auto callback = std::exchange(ClickAction, nullptr)) callback(result);
    RemovePopup();
}

}  // namespace scoop
