/*
 * Colours the backdrop's image on Awake, taking the one on its own node if none was assigned, and
 * stretches it on Start.
 */
#include "shell/popup/popup_bg.hpp"

#include "engine/core/node.hpp"
#include "engine/render/image.hpp"

namespace scoop {

void PopupBG::Awake() {
    if (!m_ImgBG) m_ImgBG = GetNode().Get<Image>();
    if (m_ImgBG) m_ImgBG->color = m_ColorBG;
}

void PopupBG::Start() { GetNode().Place(Stretch(-200)); }

}  // namespace scoop
