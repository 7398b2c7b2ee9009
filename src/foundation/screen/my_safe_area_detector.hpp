#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace scoop {

// Anchors its node, whose parent fills the screen, to the part of the screen that no notch covers.
class MySafeAreaDetector : public Component {
public:
    Rect lastSafeArea;

    void ApplySafeArea();

    void Awake() override { ApplySafeArea(); }

protected:
    // The top anchor, given the safe area's top as a share of the screen's height.
    virtual float TopAnchor(float safeTop) const { return safeTop; }
};

// Goes inside a node that is fitted to the safe area, and reaches from there to the true top of the screen.
class MyUnSafeAreaDetector : public MySafeAreaDetector {
protected:
    float TopAnchor(float safeTop) const override { return 1 / safeTop; }
};

}  // namespace scoop
