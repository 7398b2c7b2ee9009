/*
 * Puts off each reading of the screen to the end of the frame, then hands the pixels to the
 * callback as a new picture.
 */
#include "foundation/images/screen_capture.hpp"

#include <glm/common.hpp>

#include "engine/render/renderer.hpp"

namespace scoop {

ScreenCapture& ScreenCapture::getInstance() { return InstanceOrCreate("ScreenCapture"); }

void ScreenCapture::CaptureScreen(Callback callback) {
    After(EndOfFrame(), [callback = std::move(callback)] {
        if (callback) callback(Picture::FromBitmap(Renderer::ReadScreen()));
    });
}

void ScreenCapture::CaptureScreen_Rectangle(Ref<Node> rectTransform, Callback callback) {
    After(EndOfFrame(), [rectTransform, callback = std::move(callback)] {
        if (!rectTransform || !callback) return;
        const Rect area = rectTransform->WorldRect();
        // Both corners are cut to whole pixels, so a side from 10.7 to 50.2 is read from 10 to 50.
        callback(Picture::FromBitmap(Renderer::ReadScreen({glm::trunc(area.min), glm::trunc(area.max)})));
    });
}

}  // namespace scoop
