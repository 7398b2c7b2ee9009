/*
 * Prepares lines for drawing: scrolls their texture, lays them through child nodes, or bends them
 * into a ring.
 */
#include "live/lines/line_components.hpp"

#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/render/line.hpp"

namespace scoop {

void MovingTextureOffset::GetTexture() {
    const auto adopt = [this](auto* graphic) {
        m_Material = graphic;
        // Points into the graphic, so it may be used only while m_Material is set.
        m_Offset = graphic ? &graphic->textureOffset : nullptr;
    };
    if (m_TextureType == TextureType::Image)
        adopt(GetNode().Get<Image>());
    else
        adopt(GetNode().Get<Line>());
}

void MovingTextureOffset::UpdateTextureOffset() {
    if (m_Material) *m_Offset += Vec2(m_TextureMoveSpeedX, m_TextureMoveSpeedY) * Time::Delta();
}

void MovingTextureOffset::RenderLine() {
    GetTexture();
    UpdateTextureOffset();
}

void ChildPathLine::Awake() { m_MovingTextureOfferController = GetNode().GetOrAdd<MovingTextureOffset>(); }

void ChildPathLine::GetHintPos() {
    // The children's positions are world positions, so the line must read them as such.
    m_Line->worldSpace = true;
    m_Line->points.clear();
    for (const Node* child : GetNode().Children()) m_Line->points.push_back(child->Position());
}

void UICircularLineRenderer::CreatePoints() {
    m_Line->points.clear();
    // One point more than segments: 50 give 51 points, 7.6 degrees apart. Zero segments give none.
    for (int i = 0; i <= segments && segments > 0; ++i) {
        const float angle = Radians(380.0f * i / segments);
        m_Line->points.push_back(radius * Vec2(std::sin(angle), std::cos(angle)));
    }
}

}  // namespace scoop
