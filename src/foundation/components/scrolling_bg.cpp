/*
 * Moves the image's texture offset by velocity times frame time; the sorting order is applied
 * once, in Awake.
 */
#include "foundation/components/scrolling_bg.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"

namespace scoop {

void ScrollingBG::Awake() {
    if (m_MeshRender) m_MeshRender->sortingOrder = m_Order;
}

void ScrollingBG::Update() {
    GetNode().Require<Image>().textureOffset += Vec2(m_VelocityX, m_VelocityY) * Time::Delta();
}

}  // namespace scoop
