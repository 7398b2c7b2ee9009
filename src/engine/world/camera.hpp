#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {

// An orthographic view of the world, centred on its node; moving or shaking the node moves the view.
class Camera : public Component {
public:
    // The camera enabled last that is still enabled, or null. Without one the world is not drawn.
    static Camera* Main();

    // Half the height seen, in world units.
    float orthographicSize = 5.68f;
    Color background = Color::Hex(0xffe3ec);

    // Width over height.
    float Aspect() const;
    Affine WorldToScreenTransform() const;
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;

    void OnEnable() override;
};

}  // namespace scoop
