#pragma once

#include "engine/core/component.hpp"

namespace scoop {

class Camera;

struct CameraSizeUtils {
    // Sizes the main camera to see the same width on any screen, and returns its size over the standard one.
    static float NormalizeCameraSize(float standardSize, float minSize);
};

// Does the same for one camera, when it starts and whenever the screen changes.
class CameraSizeNormalizer : public Component {
public:
    static constexpr float kSmallestSize = 5.3f;

    Ref<Camera> m_Camera;
    float m_CameraStandardSize = 5.69f;
    // On a screen wider than 9:16 it zooms in, so that a world drawn for that width still fills it, but no further than
    // this; the top and bottom of the standard view are then out of sight.
    float m_SmallestSize = kSmallestSize;

    // For a scene whose world is drawn to the standard view's height, down to its bottom edge: the main camera no
    // longer zooms in on wide screens, and shows that world whole, as wide as it is drawn.
    static void SeeWholeHeight();

    void NormalizeView();
    void ClickNormalize() { NormalizeView(); }

    void Start() override { NormalizeView(); }
    void OnScreenResize() override { NormalizeView(); }
};

}  // namespace scoop
