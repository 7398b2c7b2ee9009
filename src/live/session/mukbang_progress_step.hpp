#pragma once

#include "engine/core/component.hpp"

namespace scoop {

class Image;

// The bar that counts a live's bites.
class MukbangProgressStep : public Component {
public:
    Ref<Image> m_ProgressFill;
    // Rides on the end of the fill.
    Ref<Node> m_Rider;
    int maxStep = 2;

    void SetMaxStep(int steps) { maxStep = steps; }
    void SetSteps(int step);
};

}  // namespace scoop
