/*
 * Derives the visible world area from the screen's shape, fixing one side and computing the other
 * from the camera's aspect. FitCamera stores the result in widthToBeSeen and heightToBeSeen, which
 * SpriteFitCamera reads as its scale, so the camera must be set up before the sprite is fitted.
 */
#include "foundation/screen/fit_camera.hpp"

#include "engine/core/log.hpp"
#include "engine/core/node.hpp"
#include "engine/core/screen.hpp"
#include "engine/world/camera.hpp"

namespace scoop {

namespace {

constexpr float kTallRatio = 1.7777778f;

float HeightOverWidth() { return Screen::Size().y / Screen::Size().x; }

}  // namespace

void FitCamera::SetupCameraSize() {
    SetupScreenAndCamera(HeightOverWidth() >= kTallRatio ? kDesignWidth : kDesignHeight);
}

void FitCamera::SetupScreenAndCamera(float size) {
    if (!cam) cam = GetNode().Require<Camera>();
    // The same test as in SetupCameraSize, so the size is read as the side it was chosen for.
    IsKeepWidth = HeightOverWidth() >= kTallRatio;
    widthToBeSeen = IsKeepWidth ? size : size * cam->Aspect();
    heightToBeSeen = IsKeepWidth ? size / cam->Aspect() : size;
    // The orthographic size is half the height. At an aspect of 0.45, a width of 8.97 gives a
    // height of 19.94 and a size of 9.97.
    cam->orthographicSize = heightToBeSeen / 2;

    Log::Info("Fit camera : screen w: {} h: {} ratio: {} 16:9={}", Screen::Width(), Screen::Height(), HeightOverWidth(),
              kTallRatio);
    Log::Info("Fit camera : w: {} h: {} camSize: {}", widthToBeSeen, heightToBeSeen, cam->orthographicSize);
    Log::Info("Cam pos x {} y {} z 0", GetNode().Position().x, GetNode().Position().y);
}

void SpriteFitCamera::DoFitToCamSize() {
    if (!mFitCam) return;
    GetNode().SetScale({mFitCam->widthToBeSeen, mFitCam->heightToBeSeen});
    Log::Info("Fit to cam size: {} {}", mFitCam->widthToBeSeen, mFitCam->heightToBeSeen);
}

void SpriteFitCamera::OnScreenResize() {
    // The camera may not have heard yet.
    if (mFitCam) mFitCam->SetupCameraSize();
    DoFitToCamSize();
}

}  // namespace scoop
