/*
 * Hands one delay to the show animations under an item, so that a list can stagger its items.
 */
#include "shell/widgets/abstract_item_ui.hpp"

#include "engine/core/node.hpp"
#include "shell/effects/anim_show_ui.hpp"

namespace scoop {

void AbstractItemUI::SetDelayAnim(float delay) {
    for (AnimShowUI* animation : GetNode().GetAllInChildren<AnimShowUI>()) animation->m_DelayAnim = delay;
}

}  // namespace scoop
