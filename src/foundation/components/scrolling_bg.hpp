#pragma once

#include "engine/core/component.hpp"

namespace scoop {

class Graphic;

// Scrolls the repeating picture of the image on its node for ever.
class ScrollingBG : public Component {
public:
    // Lengths of the picture a second.
    float m_VelocityX = 0;
    float m_VelocityY = 0;
    // The sorting order that m_MeshRender, if set, is given.
    int m_Order = 0;
    Ref<Graphic> m_MeshRender;

    void Awake() override;
    void Update() override;
};

}  // namespace scoop
