#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/named_enum.hpp"

namespace scoop {

class Line;

NAMED_ENUM(TextureType, LineRenderer, Image, ScreenLine);

// Scrolls the texture of the line or the picture on its node, if there is one.
class MovingTextureOffset : public Component {
public:
    TextureType m_TextureType = TextureType::LineRenderer;
    // In lengths of the texture a second.
    float m_TextureMoveSpeedX = 0.25f;
    float m_TextureMoveSpeedY = 0;

    void GetTexture();
    void UpdateTextureOffset();
    void RenderLine();

    void Awake() override { GetTexture(); }
    void Update() override { UpdateTextureOffset(); }

private:
    Ref<Component> m_Material;
    Vec2* m_Offset = nullptr;  // Within m_Material.
};

// Lays a scrolling line through its node's children.
class ChildPathLine : public Component {
public:
    Ref<Line> m_Line;
    Ref<MovingTextureOffset> m_MovingTextureOfferController;

    void GetHintPos();
    void Awake() override;
};

// Makes a ring of a line: clockwise from the top, and 20 degrees past its start so that it shows no gap.
class UICircularLineRenderer : public Component {
public:
    Ref<Line> m_Line;
    float radius = 10;
    int segments = 50;

    void CreatePoints();
};

}  // namespace scoop
