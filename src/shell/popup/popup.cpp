/*
 * Animates a panel in and out over its backdrop, with the popup's own node as the id of every
 * tween. Show and Hide each begin by killing the tweens under that id, so the two never fight over
 * the panel's scale. The node's destruction hangs on the completion of Hide's sequence, which is
 * why a Show in time can still cancel it.
 */
#include "shell/popup/popup.hpp"

#include "engine/core/node.hpp"
#include "engine/render/image.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "services/ads/travin_ad_utils.hpp"
#include "shell/popup/popup_bg.hpp"
#include "shell/popup/popup_manager.hpp"
#include "shell/sound/sound_button.hpp"

namespace scoop {

void Popup::Show() {
    tween::Kill(GetNode());
    SetActive(true);
    Node& panel = popup->GetNode();
    panel.SetScale(0);
    tween::Sequence(panel)
        .Append(tween::Scale(panel, 1.2f, 0.2f))
        .Append(tween::Scale(panel, 1, 0.1f))
        .SetId(GetNode())
        .SetUnscaled();
    popupBG->color = kClear;
    tween::Tint(popupBG, kPopupDim, 0.5f).SetId(GetNode()).SetUnscaled();
}

void Popup::Hide() {
    tween::Kill(GetNode());
    Node& panel = popup->GetNode();
    tween::Sequence(panel)
        .Append(tween::Scale(panel, 1.2f, 0.1f))
        .Append(tween::Scale(panel, 0, 0.1f))
        .OnComplete([this] { GetNode().Destroy(); })
        .SetId(GetNode())
        .SetUnscaled();
    tween::Fade(popupBG, 0, 0.5f).SetId(GetNode()).SetUnscaled();
}

void Popup::Dismiss() {
    Hide();
    TravinAdUtils::HideMRECBanner();
    // Hide has only started the animation, so the node still exists here for the manager to find
    // its records by.
    PopupManager::Instance().AnnounceHide(GetNode());
}

void Popup::Start() {
    for (Button* button : GetNode().GetAllInChildren<Button>(true)) button->GetNode().GetOrAdd<SoundButton>();
}

}  // namespace scoop
