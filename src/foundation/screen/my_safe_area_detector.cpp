/*
 * Divides the safe area's corners by the screen's size to get the node's anchors, leaving the top
 * one to the virtual TopAnchor.
 */
#include "foundation/screen/my_safe_area_detector.hpp"

#include "engine/core/node.hpp"
#include "engine/core/screen.hpp"
#include "platform/device.hpp"

namespace scoop {

void MySafeAreaDetector::ApplySafeArea() {
    lastSafeArea = platform::Device().SafeArea();
    const Vec2 topRight = lastSafeArea.max / Screen::Size();
    GetNode().SetAnchors(lastSafeArea.min / Screen::Size(), {topRight.x, TopAnchor(topRight.y)});
}

}  // namespace scoop
