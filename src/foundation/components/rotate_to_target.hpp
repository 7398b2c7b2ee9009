#pragma once

#include "engine/core/component.hpp"

namespace scoop {

// Turns and stretches the world sprite on its node, drawn along +x from its origin, so that it reaches a target.
class RotateToTarget : public Component {
public:
    Ref<Node> m_Target;

    void FixedUpdate() override;
};

}  // namespace scoop
