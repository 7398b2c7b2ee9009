/*
 * Picks the current camera and converts points between screen and world. Both directions derive
 * from ScreenToWorldTransform, computed anew at each call, so they follow the node, the view size
 * and the screen.
 */
#include "engine/world/camera.hpp"

#include "engine/core/node.hpp"
#include "engine/core/screen.hpp"

namespace scoop {
namespace {

// In the order in which they were last enabled.
std::vector<Ref<Camera>>& Cameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

Affine ScreenToWorldTransform(const Camera& camera) {
    const float unitsPerPixel = 2 * camera.orthographicSize / Screen::Size().y;
    const Affine pose = camera.GetNode().WorldTransform();
    const float degrees = Degrees(std::atan2(pose.x.y, pose.x.x));
    // The right factor applies first and moves the screen's middle to the origin. At size 5.68 and
    // a height of 1136 pixels, a pixel is 0.01 units. The node's scale is left out.
    return Affine::From(pose.origin, degrees, Vec2(unitsPerPixel)) * Affine::From(-Screen::Size() / 2.0f);
}

}  // namespace

Camera* Camera::Main() {
    std::erase_if(Cameras(), [](const Ref<Camera>& camera) { return !camera || !camera->IsActiveAndEnabled(); });
    return Cameras().empty() ? nullptr : Cameras().back().Get();
}

void Camera::OnEnable() {
    // Removing the old entry first moves a camera enabled again to the back, where Main looks,
    // without listing it twice.
    std::erase(Cameras(), Ref<Camera>(this));
    Cameras().emplace_back(this);
}

float Camera::Aspect() const { return Screen::Size().x / Screen::Size().y; }

Affine Camera::WorldToScreenTransform() const { return ScreenToWorldTransform(*this).Inverse().value_or(Affine{}); }

Vec2 Camera::WorldToScreen(Vec2 point) const { return WorldToScreenTransform().Apply(point); }

Vec2 Camera::ScreenToWorld(Vec2 point) const { return ScreenToWorldTransform(*this).Apply(point); }

}  // namespace scoop
