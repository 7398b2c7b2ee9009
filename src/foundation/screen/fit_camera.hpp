#pragma once

#include "engine/core/component.hpp"

namespace scoop {

class Camera;

// Makes a camera see at least the world's design area: a taller screen shows more height, a wider one more width.
class FitCamera : public Component {
public:
    static constexpr float kDesignWidth = 8.971467f;
    static constexpr float kDesignHeight = 15.975f;

    float widthToBeSeen = kDesignWidth;
    float heightToBeSeen = kDesignHeight;
    bool IsKeepWidth = true;
    // The camera on the same node when unset.
    Ref<Camera> cam;

    void SetupCameraSize();
    // The size is the width seen on a tall screen, and otherwise the height.
    void SetupScreenAndCamera(float size);

    void Awake() override { SetupCameraSize(); }
    void Start() override { SetupCameraSize(); }
    void OnScreenResize() override { SetupCameraSize(); }
};

// Scales a sprite of one world unit a side to what the camera sees.
class SpriteFitCamera : public Component {
public:
    Ref<FitCamera> mFitCam;

    void DoFitToCamSize();

    void Awake() override { DoFitToCamSize(); }
    void Start() override { DoFitToCamSize(); }
    void OnScreenResize() override;
};

}  // namespace scoop
