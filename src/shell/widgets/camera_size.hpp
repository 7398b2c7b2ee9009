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
    Ref<Camera> m_Camera;
    float m_CameraStandardSize = 5.69f;

    void NormalizeView();
    void ClickNormalize() { NormalizeView(); }

    void Start() override { NormalizeView(); }
    void OnScreenResize() override { NormalizeView(); }
};

}  // namespace scoop
