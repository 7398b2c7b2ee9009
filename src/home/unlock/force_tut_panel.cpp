/*
 * Keeps a tap area over the highlighted control and, when it is tapped, runs the given action and
 * closes the panel.
 */
#include "home/unlock/force_tut_panel.hpp"

#include "engine/core/node.hpp"
#include "engine/render/effects.hpp"
#include "engine/ui/button.hpp"
#include "foundation/utils/node_utils.hpp"

namespace scoop {

void ForceTutPanel::Show(Node* highlighted, Action onClick) {
    target = highlighted;
    onClickTut = std::move(onClick);
    unmask->target = target;
    mask->SetActive(highlighted != nullptr);
    SetActive(true);
    // Fits the tap area at once, without waiting for the next frame's update.
    LateUpdate();
}

void ForceTutPanel::LateUpdate() {
    if (target) MyUtils::FitTo(btnMask->GetNode(), *target);
}

void ForceTutPanel::ClickButtonAction() {
    if (onClickTut) onClickTut();
    mask->SetActive(false);
    SetActive(false);
}

}  // namespace scoop
